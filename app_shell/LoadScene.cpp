/*
 * Binds the flag to its serialised name, so the scene data decides whether the start routine runs.
 */
#include "app_shell/LoadScene.h"

#include "platform/core/SceneManager.h"

namespace game {

PLAT_REFLECT(LoadScene) { t.field("blank", &LoadScene::blank); }

void LoadScene::on_start() {
  if (blank) start(back_to_store());
}

plat::Routine LoadScene::back_to_store() {
  co_await plat::seconds(kBlankWait);
  plat::SceneManager::current().load(kStoreScene);
}

}  // namespace game
