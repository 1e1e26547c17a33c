#include "app/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace biblija {
namespace {

// The actions' captions with "&" before the first free letter of each.
void markAccessKeys(const QList<QAction*>& actions) {
  QSet<QChar> taken;
  for (QAction* action : actions) {
    QString caption = action->text();
    for (int i = 0; i < caption.size(); ++i) {
      const QChar key = caption[i].toUpper();
      if (!caption[i].isLetter() || taken.contains(key)) continue;
      taken.insert(key);
      caption.insert(i, QLatin1Char('&'));
      break;
    }
    action->setText(caption);
  }
}

}  // namespace

QAction* addMenuCommand(QMenu& menu, const char* name, const QString& caption, QKeySequence key) {
  QAction* action = menu.addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  return action;
}

QAction* addMenuChoice(QMenu& menu, QActionGroup& group, const QString& caption, bool checked) {
  QAction* choice = menu.addAction(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
  choice->setCheckable(true);
  choice->setChecked(checked);
  group.addAction(choice);
  return choice;
}

void assignAccessKeys(QMenuBar& bar) {
  markAccessKeys(bar.actions());
  for (QAction* action : bar.actions())
    if (QMenu* menu = action->menu()) assignAccessKeys(*menu);
}

void assignAccessKeys(QMenu& menu) { markAccessKeys(menu.actions()); }

}  // namespace biblija
