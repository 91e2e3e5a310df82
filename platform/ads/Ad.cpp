/*
 * Forwards an advertisement's own calls to the current service, which knows it by id.
 */
#include "platform/ads/Ad.h"

#include "platform/ads/AdsService.h"

namespace plat {

bool Ad::can_show() const { return AdsService::current().can_show(id_); }
void Ad::destroy() { AdsService::current().destroy(id_); }

}  // namespace plat
