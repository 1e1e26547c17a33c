#include "app/search_panel.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/flat_image_button.h"
#include "app/result_list_view.h"
#include "app/tiled_picture.h"
#include "controls/TALProgressBar.h"
#include "controls/TmyLabel3d.h"
#include "controls/window_style.h"
#include "selection/check_list_box.h"
#include "selection/result_model.h"

namespace biblija {
namespace {

constexpr int kProgressBarHeight = 10;
// Distances to the panel's right and bottom edges that the anchored controls
// keep (the panel is 792 x 464 at design size).
constexpr int kListLeft = 24, kListTop = 136, kListRightGap = 263, kListBottomGap = 28;
constexpr int kBooksWidth = 220, kBooksTop = 136, kBooksRightGap = 20, kBooksBottomGap = 48;
constexpr int kStatusWidth = 217, kStatusHeight = 15, kStatusRightGap = 23, kStatusBottomGap = 27;
constexpr int kFormsCountHeight = 15;  // in the strip between the list and the bar

QLabel* columnLabel(const char* name, const QString& text, QPoint at, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(arialFont(12));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(QRect(at, QSize(label->fontMetrics().horizontalAdvance(text), 15)));
  return label;
}

QCheckBox* searchChoice(const char* name, const QString& caption, QPoint at, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFont(arialFont(12));
  box->setFocusPolicy(Qt::ClickFocus);  // the Tab key goes from field to field as before
  box->adjustSize();
  box->move(at);
  return box;
}

QLineEdit* queryField(const char* name, QPoint at, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setFont(arialFont(12));
  setBaseColor(*field, kFieldBackground);
  field->setMaxLength(std::numeric_limits<int>::max());
  field->setGeometry(QRect(at, QSize(137, 23)));
  return field;
}

FlatImageButton* pictureButton(const char* name, const QString& picture, QSize pictureSize, QRect place,
                               const QString& tip, QWidget* parent) {
  auto* button = new FlatImageButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setImages(picture, {}, pictureSize);
  button->setToolTip(tip);
  button->setGeometry(place);
  return button;
}

void setUpProgressBar(TALProgressBar& bar) {
  const TColor light = rgbColor(0xFA, 0xF9, 0xF9);
  bar.setBackgroundColor(light);
  bar.setBorderColor1(light);
  bar.setBorderColor2(light);
  bar.setBarColorStyle(cs2Colors);
  bar.setBarColor1(rgbColor(0x60, 0x60, 0xD2));
  bar.setBarColor2(rgbColor(0xD0, 0xCE, 0xD9));
  bar.setBarColor3(clYellow);
  bar.setPosTextSuffix(QStringLiteral(" %"));
  bar.setFont(arialFont(9));
  bar.setFontColor(clBlack);
}

void setUpStatusLabel(TmyLabel3d& label) {
  label.setAutoSize(false);
  label.setAlignment(taCenter);
  label.setTransparent(true);
  label.setFont(arialFont(12));
  label.setFontColor(clWindowText);
  label.setAHShadeOffSet(2);
  label.setAVShadeOffSet(-1);
  label.setAShadeLTSet(false);
  label.setCaption(QStringLiteral("Селектујте књиге и унесите речи."));
}

}  // namespace

SearchPanel::SearchPanel(QWidget* parent) : BevelPanel(true, parent) {
  setObjectName(QStringLiteral("Panel1"));

  // Created first, so that it lies beneath every other control.
  GIFImage1 = new TiledPicture(QStringLiteral(":/images/background-tile.svg"), QSize(139, 107), this);
  GIFImage1->setObjectName(QStringLiteral("GIFImage1"));

  ProgressBar1 = new TALProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  setUpProgressBar(*ProgressBar1);

  Label1 = new TmyLabel3d(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  setUpStatusLabel(*Label1);
  Label1->resize(kStatusWidth, kStatusHeight);

  Label4 = columnLabel("Label4", QStringLiteral("Стих мора да садржи"), {48, 30}, this);
  Label2 = columnLabel("Label2", QStringLiteral("Стих може да садржи"), {216, 30}, this);
  Label5 = columnLabel("Label5", QStringLiteral("Стих не садржи"), {384, 30}, this);

  Edit3 = queryField("Edit3", {48, 50}, this);
  Edit31 = queryField("Edit31", {48, 79}, this);
  Edit1 = queryField("Edit1", {216, 50}, this);
  Edit2 = queryField("Edit2", {216, 79}, this);
  Edit4 = queryField("Edit4", {384, 50}, this);
  Edit41 = queryField("Edit41", {384, 79}, this);
  Edit1->setToolTip(QStringLiteral("Sadrzi rec"));
  setTabOrder(Edit3, Edit31);
  setTabOrder(Edit31, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit4);
  setTabOrder(Edit4, Edit41);

  SpeedButton1 = pictureButton("SpeedButton1", QStringLiteral(":/images/search-button.svg"), {155, 113},
                               {575, 16, 162, 105}, QStringLiteral("Pretrazi"), this);
  SpeedButton2 = pictureButton("SpeedButton2", QStringLiteral(":/images/clear-words.svg"), {39, 39},
                               {696, 72, 41, 49}, QStringLiteral("Obrisi reci"), this);

  // Below the first column of fields, in the free strip above the result list.
  CheckBox1 = searchChoice("CheckBox1",
                           QStringLiteral("Слободна претрага: велика/мала слова, ћирилица/латиница, квачице, "
                                          "екавски/ијекавски"),
                           {46, 108}, this);
  // The loose search's caption fills its strip: this one takes the free strip above the first column.
  CheckBox2 = searchChoice("CheckBox2", QStringLiteral("Сви облици речи"), {46, 7}, this);

  FormsButton = new QPushButton(this);
  FormsButton->setObjectName(QStringLiteral("FormsButton"));
  FormsButton->setFont(arialFont(12));
  FormsButton->setFlat(true);
  FormsButton->setCursor(Qt::PointingHandCursor);
  FormsButton->setFocusPolicy(Qt::NoFocus);
  FormsButton->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #2020a0; text-decoration: underline; }"));
  FormsButton->hide();

  ListBox1Lines = new ResultModel(this);
  ListBox1 = new ResultListView(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setModel(ListBox1Lines);
  ListBox1->move(kListLeft, kListTop);

  CheckListBox1 = new CheckListBox(this);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  CheckListBox1->setFont(arialFont(12));

}

void SearchPanel::layOut() {
  const QRect inner = innerRect();
  const int w = width();
  const int h = height();
  GIFImage1->setGeometry(inner.left(), inner.top(), inner.width(),
                         std::max(0, inner.height() - kProgressBarHeight));
  ProgressBar1->setGeometry(inner.left(), inner.bottom() + 1 - kProgressBarHeight, inner.width(),
                            kProgressBarHeight);

  const int listHeight = std::max(0, h - kListTop - kListBottomGap);
  ListBox1->resize(std::max(0, w - kListLeft - kListRightGap),
                   listHeight / ListBox1->rowHeight() * ListBox1->rowHeight());

  CheckListBox1->setGeometry(w - kBooksRightGap - kBooksWidth, kBooksTop, kBooksWidth,
                             std::max(0, h - kBooksTop - kBooksBottomGap));
  CheckListBox1->cutHeightToWholeRows();

  Label1->move(w - kStatusRightGap - kStatusWidth, h - kStatusBottomGap - kStatusHeight);
  FormsButton->move(kListLeft, h - kListBottomGap + 1);
}

std::vector<ShownField> SearchPanel::fieldsOfForms(const Query& query) const {
  const std::pair<const QLabel*, const std::string*> fields[] = {
      {Label4, &query.edit3}, {Label4, &query.edit31}, {Label2, &query.edit1},
      {Label2, &query.edit2}, {Label5, &query.edit4},  {Label5, &query.edit41}};
  std::vector<ShownField> shown;
  for (const auto& [column, text] : fields) shown.push_back({column->text(), wordsOfField(*text, query)});
  return shown;
}

void SearchPanel::showFormsCount(const Query& query) {
  int forms = 0;
  if (query.forms && query.wordIndex)
    for (const ShownField& field : fieldsOfForms(query))
      for (const FieldWord& word : field.words)
        forms += int(std::count_if(word.forms.begin(), word.forms.end(), [](const FoundForm& f) { return f.included; }));
  FormsButton->setText(QStringLiteral("Облици: %1").arg(forms));
  FormsButton->resize(FormsButton->fontMetrics().horizontalAdvance(FormsButton->text()) + 8, kFormsCountHeight);
  FormsButton->setVisible(query.forms && query.wordIndex);
}

Query SearchPanel::query() const { return query(CheckBox1->isChecked()); }

Query SearchPanel::query(bool loose) const {
  const auto bytes = [loose](const QLineEdit* field) { return fieldFromUtf8(field->text().toStdString(), loose); };
  return Query{.edit1 = bytes(Edit1),
               .edit2 = bytes(Edit2),
               .edit3 = bytes(Edit3),
               .edit4 = bytes(Edit4),
               .edit31 = bytes(Edit31),
               .edit41 = bytes(Edit41),
               .loose = loose,
               .forms = CheckBox2->isChecked()};
}

BookChecks SearchPanel::checkedBooks() const { return CheckListBox1->checks(); }

WindowSearchSink SearchPanel::searchSink() {
  return WindowSearchSink(*ListBox1Lines, *ListBox1, *ProgressBar1, *Label1, *CheckListBox1);
}

}  // namespace biblija
