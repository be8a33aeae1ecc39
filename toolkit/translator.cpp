#include "toolkit/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "toolkit/translation.h"
#include "toolkit/translations.h"

namespace tk {

namespace {

Language inUse = Language::Japanese;
// Children of the application, so they go with it.
QPointer<QTranslator> game, qt;

// A translator of the application, installed when it loads; else none.
template <typename Load>
QTranslator* Installed(Load load) {
  auto* t = new QTranslator(QCoreApplication::instance());
  if (load(*t) && QCoreApplication::installTranslator(t)) return t;
  delete t;
  return nullptr;
}

std::string Translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

void UseLanguage(Language language) {
  for (QPointer<QTranslator>* t : {&game, &qt}) {
    delete t->data();
    *t = nullptr;
  }
  inUse = language;
  if (language == Language::Japanese) {
    // The game's texts are Japanese already; Qt's standard dialogs, box buttons and edit
    // menus are made to speak it too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    qt = Installed([](QTranslator& t) {
      return t.load(QStringLiteral("qtbase_ja"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
  } else {
    // Qt speaks English of itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    game = Installed([](QTranslator& t) {
      const TranslationBytes english = EnglishTranslation();
      return t.load(english.data, static_cast<int>(english.size));
    });
  }
  SetTranslation(Translate);
}

Language LanguageInUse() { return inUse; }

namespace {

QTranslator& TerminalTranslator() {
  static QTranslator english;
  return english;
}

std::string TranslateOnTheTerminal(const char* context, const char* source) {
  const QString text = TerminalTranslator().translate(context, source);
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

}  // namespace

void UseLanguageOnTheTerminal(Language language) {
  inUse = language;
  if (language == Language::Japanese) {
    SetTranslation(nullptr);  // the source texts are the game's Japanese
    return;
  }
  const TranslationBytes english = EnglishTranslation();
  QTranslator& t = TerminalTranslator();
  // Without the translation (it is built into the program) the Japanese is told.
  if (t.isEmpty() && !t.load(english.data, static_cast<int>(english.size))) return;
  SetTranslation(TranslateOnTheTerminal);
}

}  // namespace tk
