#pragma once
// Reads a data asset's JSON description into its reflected fields. Data assets name no scene
// objects, so any reference text in a description is an error.
#include <memory>
#include <string>

#include "platform/core/TypeInfo.h"

namespace plat {

class NoSceneRefs : public RefResolver {
 public:
  Object* resolve(std::string_view text, std::string& error) override {
    error = "an asset description cannot name other objects ('" + std::string(text) + "')";
    return nullptr;
  }
};

// A new asset with the description's fields, or nullptr with `error` set.
template <class T>
std::unique_ptr<T> load_asset_record(const std::string& name, const Json& desc, std::string& error) {
  auto asset = std::make_unique<T>();
  asset->name = name;
  NoSceneRefs refs;
  if (!StructInfo::of<T>().load(asset.get(), desc, refs, error)) {
    error = std::string(T::type_name) + " '" + name + "': " + error;
    return nullptr;
  }
  return asset;
}

}  // namespace plat
