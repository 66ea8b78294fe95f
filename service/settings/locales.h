#pragma once
// The service layer's texts: one tab-separated table (rows end with CR LF) with a column per language,
// the active language (the stored choice, else the device language, else English), its texts by full
// key, and a flag picture per available language. Main thread only.
//
// Table layout: row 0 is the header (columns 2 onwards: one system-language index each); a row whose
// column 0 is not empty starts a section; a text row has column 0 empty, its key in column 1 and one
// text per language column. A text's full key is the section name followed by the row key.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace Tarn::SDK::UI {

struct LocaleExtra {
  int m_languageIndex = 0;  // the table column of the language
  eng::SpritePtr m_flag;
  int languageIndex() const { return m_languageIndex; }
  const eng::SpritePtr& flag() const { return m_flag; }
};

class ILocales {
 public:
  virtual ~ILocales() = default;
  // Makes the language active when it is available; returns the stored (active) language.
  virtual int SetLanguageActive(int _languageIDSelected) = 0;
  virtual int GetLanguage() = 0;
  // The text of the active language, or the key itself when the table has no such key.
  virtual std::string GetLocale(const std::string& _key) = 0;
  // Language index -> its column and flag, in the order the languages were added.
  virtual const std::vector<std::pair<int, LocaleExtra>>& languagesAvailable() const = 0;
  virtual eng::SpritePtr GetLanguageFlag(int _languageID) = 0;
};

class Locales : public ILocales {
 public:
  static constexpr const char* mk_language = "mk_languageTarnCenter";
  static constexpr const char* kTablePath = "Tarn/Setting/Localelanguage";
  static constexpr const char* kFlagsPath = "Tarn/Setting/iconFlag";
  static constexpr int kEnglish = 10;
  static constexpr int kUnknown = 43;

  // Where the table and the flags come from; the default reads the assets.
  struct Source {
    std::function<std::string()> table;
    // Flag sprites with their names, in folder order.
    std::function<std::vector<std::pair<std::string, eng::SpritePtr>>()> flags;
  };
  static Source AssetSource();

  // Makes the single instance (a second call does nothing).
  static void Create();
  static void Create(Source _source);
  static ILocales* This();
  static void Destroy();

  int SetLanguageActive(int _languageIDSelected) override;
  int GetLanguage() override;
  std::string GetLocale(const std::string& _key) override;
  const std::vector<std::pair<int, LocaleExtra>>& languagesAvailable() const override {
    return md_languagesAvailable;
  }
  eng::SpritePtr GetLanguageFlag(int _languageID) override;

  // The rows of a table: CR LF between rows, tabs between columns (a lone LF is accepted too).
  static std::vector<std::vector<std::string>> ParseTable(const std::string& _text);

 private:
  explicit Locales(Source _source);
  const LocaleExtra* Find(int _languageID) const;

  Source m_source;
  std::vector<std::pair<int, LocaleExtra>> md_languagesAvailable;
  std::map<std::string, std::string> md_locale;
  static std::unique_ptr<Locales> s_this;
};

// A text resource by its path ("Tarn/Setting/_TERMS_OF_USE" is assets/tarn/setting/_TERMS_OF_USE.txt);
// empty, with one error line, when it is missing.
std::string LoadTextResource(const std::string& _path);
// The assets name of a resource path: its folders in lower case ("Tarn/Setting/iconFlag/10_en" is
// "tarn/setting/iconflag/10_en").
std::string ResourceAssetName(const std::string& _path);

}  // namespace Tarn::SDK::UI
