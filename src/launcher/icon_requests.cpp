#include "launcher/icon_requests.h"

#include <limits>

namespace zevo {

IconRef RecordPicture(ShellIconCache& icons, const std::string& target, const std::string& icon) {
  if (!icon.empty() && icons.Exists(icon)) return icons.Get(icon);
  return icons.Get(target);
}

std::optional<IconRef> BackgroundIconRequests::Request(const IconRequest& request) {
  queue_.Post(request.generation, [this, request] {
    IconRef picture = RecordPicture(cache_, request.target, request.icon);
    // The page may have changed while the picture was made.
    if (queue_.Wanted(request.generation)) {
      deliver_(ReadyPicture{request.generation, request.slot, std::move(picture)});
    }
  });
  return std::nullopt;
}

void BackgroundIconRequests::ClearCache() {
  queue_.Post(std::numeric_limits<std::uint64_t>::max(), [this] { cache_.Clear(); });
}

}  // namespace zevo
