// The result export: saving all or the selected result lines, copying the
// selected ones.
#include "app/form1.h"

#include "app/result_list_view.h"
#include "app/search_panel.h"
#include "selection/result_lines.h"
#include "selection/result_model.h"

using namespace biblija;

void TForm1::Button6Click() { SaveDialog1.save(allResultLines(*Panel1->ListBox1Lines)); }

void TForm1::Button7Click() {
  // The lines are gathered before the dialog opens.
  SaveDialog1.save(Panel1->ListBox1->selectedLines());
}

void TForm1::Iskopiraj1Click() { copyResultLines(Panel1->ListBox1->selectedLines()); }
