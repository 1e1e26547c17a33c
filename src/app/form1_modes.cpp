// The mode commands, the window's resize and the program's end.
#include "app/form1.h"

#include "app/info_panel.h"
#include "app/program_folder.h"
#include "app/search_panel.h"
#include "app/tool_bar.h"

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
  Panel3->loadMovie(programFile(ProgramFolder, QString::fromLatin1(kInfoMovie)));
  ShowMode(Panel3);
  Panel3->playMovie();
}

void TForm1::ShockwaveFlash1Exit() {
  Panel3->stopMovie();
}

void TForm1::FormResize() {
  Panel3->restartMovie();
  // The ten buttons keep spanning the window.
  ToolBar1->setButtonWidth((width() + kDesignFrameWidth) / 10 - 1);
  ToolBar1->repaint();
}

void TForm1::Izlaz1Click() { close(); }
