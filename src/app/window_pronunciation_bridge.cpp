#include "app/window_pronunciation_bridge.h"

#include "controls/program_settings.h"
#include "language/pronunciation_store.h"

namespace biblija {

std::shared_ptr<const PronunciationBridge> WindowPronunciationBridge::forLibrary(const std::filesystem::path& library) {
  BridgeLoad load = loadPronunciationBridge(library, programSettingsFolder());
  notice_.clear();
  if (load.status == BridgeLoad::Status::NoDictionary)
    notice_ = QStringLiteral("Нема речника hunspell-sr за екавицу.");
  else if (load.status == BridgeLoad::Status::Failed)
    notice_ = QStringLiteral("Речник hunspell-sr није читљив.");
  return std::move(load.bridge);
}

QString WindowPronunciationBridge::takeNotice() {
  if (told_ || notice_.isEmpty()) return {};
  told_ = true;
  return notice_;
}

}  // namespace biblija
