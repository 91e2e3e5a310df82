#pragma once
// The mistakes found while loading scene data, each naming the file, the object and the field.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class SceneErrors {
 public:
  // "<file>: object '<object>': <field>: <message>"; empty parts are left out.
  void add(std::string_view file, std::string_view object, std::string_view field, std::string_view message);
  const std::vector<std::string>& messages() const { return messages_; }
  std::size_t size() const { return messages_.size(); }
  bool empty() const { return messages_.empty(); }
  // One message per line.
  std::string joined() const;

 private:
  std::vector<std::string> messages_;
};

}  // namespace plat
