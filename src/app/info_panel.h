#pragma once
// The information panel Panel3: the animation player on the left (Panel4)
// beside the help text on the right (Panel5, 340 wide), inside a lowered
// bevel.
#include "bevel_panel.h"

class QPlainTextEdit;
class TShockwaveFlash;

namespace biblija {

class InfoPanel : public BevelPanel {
  Q_OBJECT

 public:
  static constexpr int kHelpWidth = 340;

  explicit InfoPanel(QWidget* parent = nullptr);

  // Fits the player to its panel again.
  void alignPlayer();
  // Places the two inner panels; the window calls it for the hidden panel
  // too, which gets no resize event.
  void layOut();

  BevelPanel* Panel4;
  BevelPanel* Panel5;
  TShockwaveFlash* ShockwaveFlash1;
  QPlainTextEdit* Memo2;
};

}  // namespace biblija
