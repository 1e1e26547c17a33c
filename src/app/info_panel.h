#pragma once
// The information panel Panel3: the animation player on the left (Panel4)
// beside the help text on the right (Panel5, 340 wide), inside a lowered
// bevel.
#include "app/bevel_panel.h"

class QPlainTextEdit;
class QString;
class TShockwaveFlash;

namespace biblija {

class InfoPanel : public BevelPanel {
  Q_OBJECT

 public:
  static constexpr int kHelpWidth = 340;

  explicit InfoPanel(QWidget* parent = nullptr);

  // Fits the player to its panel again.
  void alignPlayer();
  // Stops the player and loads movie, to play it once the panel is shown.
  void loadMovie(const QString& movie);
  // Plays the loaded movie from its start, with the focus in the player. The
  // panel must be shown: a hidden player cannot take the focus.
  void playMovie();
  // Stops the movie and the player's clock.
  void stopMovie();
  // Starts the movie again from its start, the player fitted to its panel.
  void restartMovie();
  // Places the two inner panels; the window calls it for the hidden panel
  // too, which gets no resize event.
  void layOut();

  BevelPanel* Panel4;
  BevelPanel* Panel5;
  TShockwaveFlash* ShockwaveFlash1;
  QPlainTextEdit* Memo2;
};

}  // namespace biblija
