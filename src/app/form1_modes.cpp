// The mode commands, the window's resize and the program's end.
#include "form1.h"

#include "info_panel.h"
#include "program_folder.h"
#include "reader/animation_player.h"
#include "search_panel.h"
#include "tool_bar.h"

using namespace biblija;

namespace {

// The tool buttons' rule, one tenth of the outer width less 1, was made for a
// frame of 4 pixels a side: 800 outside the design's 792 gives 79. Counted
// from the window's own width, the buttons keep that proportion whatever
// frame the window manager draws.
constexpr int kDesignFrameWidth = 8;

}  // namespace

void TForm1::Pretrazivanje1Click() { ShowMode(Panel1); }

void TForm1::ToolButton1Click() {
  LoadIdleMovie();
  ShowMode(Panel1);
}

void TForm1::ToolButton8Click() {
  TShockwaveFlash& player = *Panel3->ShockwaveFlash1;
  player.stop();
  player.setMovie(programFile(ProgramFolder, QString::fromLatin1(kInfoMovie)));
  // The panel is shown first: a hidden player cannot take the focus.
  ShowMode(Panel3);
  player.rewind();
  Panel3->alignPlayer();
  player.repaint();
  player.setFocus();
  player.play();
}

void TForm1::ShockwaveFlash1Exit() {
  TShockwaveFlash& player = *Panel3->ShockwaveFlash1;
  player.stop();
  player.stopPlay();
}

void TForm1::FormResize() {
  TShockwaveFlash& player = *Panel3->ShockwaveFlash1;
  player.rewind();
  Panel3->alignPlayer();
  player.repaint();
  player.play();
  // The ten buttons keep spanning the window.
  ToolBar1->setButtonWidth((width() + kDesignFrameWidth) / 10 - 1);
  ToolBar1->repaint();
}

void TForm1::Izlaz1Click() { close(); }
