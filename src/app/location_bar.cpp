#include "app/location_bar.h"

#include <functional>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/window_style.h"
#include "library/catalogue.h"

namespace biblija {
namespace {

constexpr int kFontHeight = 12;
constexpr int kMargin = 4;

// A drop-down that says when its list is about to open.
class OpeningComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> aboutToOpen;

  void showPopup() override {
    if (aboutToOpen) aboutToOpen();
    QComboBox::showPopup();
  }
};

QLabel* caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(arialFont(kFontHeight));
  return label;
}

}  // namespace

LocationBar::LocationBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LocationBar1"));
  setFont(arialFont(kFontHeight));
  setContextMenuPolicy(Qt::PreventContextMenu);  // not the reader panel's menu

  auto* bibles = new OpeningComboBox(this);
  bibles->aboutToOpen = [this] { emit biblesWanted(); };
  BibleBox = bibles;
  BibleBox->setObjectName(QStringLiteral("BibleBox1"));
  BibleBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  SecondBibleName = new QLabel(this);
  SecondBibleName->setObjectName(QStringLiteral("SecondBibleName1"));
  SecondBibleName->setFrameShape(QFrame::StyledPanel);
  SecondBibleName->setMargin(2);
  SecondBibleName->hide();

  BookBox = new QComboBox(this);
  BookBox->setObjectName(QStringLiteral("BookBox1"));
  BookBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  BookBox->setMaxVisibleItems(22);
  for (int row = 0; row < kBookCount; ++row) BookBox->addItem(QString::fromStdString(displayNameUtf8(row)));
  BookBox->setPlaceholderText(QStringLiteral("књига"));

  ChapterBox = new QComboBox(this);
  ChapterBox->setObjectName(QStringLiteral("ChapterBox1"));
  ChapterBox->setMaxVisibleItems(22);
  // As wide as the widest chapter number, 150.
  ChapterBox->setMinimumContentsLength(3);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin / 2);
  row->addWidget(BibleBox);
  row->addWidget(SecondBibleName);
  row->addSpacing(3 * kMargin);
  row->addWidget(BookBox);
  row->addWidget(caption(QStringLiteral("глава"), this));
  row->addWidget(ChapterBox);
  row->addStretch();

  connect(BibleBox, &QComboBox::activated, this, [this](int index) {
    const QString id = BibleBox->itemData(index).toString();
    if (!id.isEmpty()) emit bibleChosen(id, BibleBox->itemText(index));
  });
  connect(BookBox, &QComboBox::activated, this, [this](int row) { emit chapterChosen(row, 1); });
  connect(ChapterBox, &QComboBox::activated, this,
          [this](int index) { emit chapterChosen(chaptersOfRow_, index + 1); });
}

void LocationBar::setBibles(const std::vector<builder::ShelfEntry>& bibles) {
  BibleBox->clear();
  for (const builder::ShelfEntry& bible : bibles) {
    // The active Bible carries no id: choosing it changes nothing.
    BibleBox->addItem(QString::fromStdString(bible.name), bible.active ? QString() : QString::fromStdString(bible.id));
    if (bible.active) BibleBox->setCurrentIndex(BibleBox->count() - 1);
  }
  BibleBox->setVisible(BibleBox->count() > 0);
}

void LocationBar::showPlace(const std::optional<ChapterPlace>& place, const QString& secondBible) {
  SecondBibleName->setText(secondBible);
  SecondBibleName->setVisible(!secondBible.isEmpty());
  BookBox->setCurrentIndex(place ? place->row : -1);
  showChaptersOf(place ? place->row : -1);
  ChapterBox->setCurrentIndex(place ? place->chapter - 1 : -1);
}

void LocationBar::showChaptersOf(int row) {
  if (row == chaptersOfRow_) return;
  chaptersOfRow_ = row;
  ChapterBox->clear();
  if (row < 0) return;
  for (int chapter = 1; chapter <= bookTable()[std::size_t(row)].chapterCount; ++chapter)
    ChapterBox->addItem(QString::number(chapter));
}

}  // namespace biblija
