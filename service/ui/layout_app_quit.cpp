/*
 * Builds and lays out the quit dialog, a single instance made by Create and reached through This.
 * Show stores the caller's callback and switches the main camera's collider to full screen; a tap
 * on one of the two answers hides the dialog, which undoes that, and then calls the callback.
 * SetLanguage and the two orientation methods all end in Layout, which sets font sizes, measures
 * the texts and places them. Because positions depend on measured widths, texts and font sizes
 * have to be set before anything is placed.
 */
#include "service/ui/layout_app_quit.h"

#include <algorithm>
#include <cmath>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "service/ui/button_dialog.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

LayoutAppQuit* g_this = nullptr;

// The row with -1 must stay last: GetAppQuitTexts returns the last row when no index matches.
// Indexes missing from the table, such as 2 or 5, therefore get the English texts.
constexpr AppQuitTexts kTexts[] = {
    {0, "Verlaat die speletjie.", "Wil u regtig uitgaan ?", "uitgang", "voortgaan"},  // Afrikaans
    {1, "الخروج من اللعبة.", "هل أنت متأكد من أنك تريد الخروج ؟", "ىخرج", "استمر"},  // Arabic
    {3, "Выйсці з гульні.", "Вы ўпэўнены, што хочаце кінуць ?", "Выхад", "Працягнуць"},  // Belarusian
    {4, "Излезте от играта.", "Сигурен ли си че искаш да напуснеш ?", "Изход", "продължи"},  // Bulgarian
    {7, "Ukončete hru.", "Jste si jisti, že chcete skončit ?", "Výstup", "Pokračovat"},  // Czech
    {8, "Afslut spillet.", "Er du sikker på, at du vil afslutte ?", "Afslut", "Blive ved"},  // Danish
    {9, "Verlaat het spel.", "Weet je zeker dat je wilt stoppen ?", "Uitgang", "Doorgaan"},  // Dutch
    {11, "Välju mängust.", "Kas olete kindel, et soovite lõpetada ?", "Välju", "Jätka"},  // Estonian
    {13, "Poistu pelistä.", "Oletko varma, että haluat lopettaa ?", "Poistu", "Jatkaa"},  // Finnish
    {14, "Quitte le jeu.", "Êtes-vous sûr de vouloir quitter ?", "Sortie", "Continuer"},  // French
    {15, "Verlasse das Spiel.", "Sind Sie sicher, dass Sie aufhören wollen ?", "Ausgang", "Fortsetzen"},  // German
    {16, "Έξοδος από το παιχνίδι.", "Είσαι σίγουρος ότι θέλεις να παραιτηθείς ?", "Εξοδος", "Να συνεχίσει"},  // Greek
    {17, "צא מהמשחק.", "אתה בטוח שברצונך לפרוש ?", "יְצִיאָה", "לְהַמשִׁיך"},  // Hebrew
    {18, "Lépjen ki a játékból.", "Biztosan ki szeretne lépni ?", "Kijárat", "Folytatni"},  // Hungarian
    {20, "Keluar dari permainan.", "Anda yakin ingin berhenti ?", "Keluar", "Terus"},  // Indonesian
    {21, "Esci dal gioco.", "Sei sicuro di voler uscire ?", "Uscita", "Continua"},  // Italian
    {22, "ゲームを終了する.", "本当にやめる気 ?", "出口", "持続する"},  // Japanese
    {23, "게임을 종료하십시오.", "종료 하시겠습니까 ?", "출구", "잇다"},  // Korean
    {24, "Iziet no spēles.", "Vai tiešām vēlaties atmest ?", "Izeja", "Turpināt"},  // Latvian
    {26, "Gå ut av spilletv.", "Vil du virkelig ut ?", "exit", "fortsette"},  // Norwegian
    {27, "Wyjdź z gry.", "Czy na pewno chcesz zakończyć ?", "Wyjście", "v"},  // Polish
    {28, "Saia do jogo.", "Você tem certeza que quer sair ?", "Saída", "Continuar"},  // Portuguese
    {29, "Ieși din joc.", "Esti sigur ca vrei sa renunti ?", "Ieșire", "Continua"},  // Romanian
    {30, "Выход из игры.", "Вы действительно хотите выйти ?", "Выход", "Продолжить"},  // Russian
    {32, "Ukončite hru.", "Si si isty ze chces skoncit ?", "VÝCHOD", "ďalej"},  // Slovak
    {33, "Zapustite igro.", "Si prepričan, da želiš odnehati ?", "Izhod", "Nadaljuj"},  // Slovenian
    {34, "Sal del juego.", "Seguro que quieres salir ?", "Salida", "Continuar"},  // Spanish
    {35, "Lämna spelet.", "Är du säker på att du vill sluta ?", "Utgång", "Fortsätta"},  // Swedish
    {36, "ออกจากเกม.", "คุณต้องการออกไปข้างนอกจริงๆเหรอ ?", "ทางออก", "ดำเนิน"},  // Thai
    {37, "Oyundan çıkın.", "Çıkmak istediğinden emin misin ?", "çıkış", "Devam et"},  // Turkish
    {38, "Вийти з гри.", "Ти впевнений що хочеш піти ?", "Вийти", "Продовжуй"},  // Ukrainian
    {39, "Thoát khỏi trò chơi.", "Bạn có chắc bạn muốn thoát khỏi ?", "Lối ra", "Tiếp tục"},  // Vietnamese
    {40, "退出游戏.", "你真的想出去吗 ?", "出口", "继续"},  // Chinese (simplified)
    {41, "退出遊戲.", "你真的想出去嗎 ?", "出口", "繼續"},  // Chinese (traditional)
    {-1, "Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"},  // any other language
};

// Decodes the first code point of each UTF-8 sequence; enough to find a strong direction.
bool rtlCodePoint(char32_t c) { return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC); }
// Digits, spaces and ASCII punctuation belong to neither direction, so IsRightToLeft reads past
// them to the first letter that decides.
bool strongLtr(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c < 0x0590) || (c >= 0x0900 && c < 0xFB1D);
}

}  // namespace

const AppQuitTexts& GetAppQuitTexts(int language) {
  for (const AppQuitTexts& t : kTexts)
    if (t.language == language) return t;
  return kTexts[std::size(kTexts) - 1];
}

// The first strongly directed character decides for the whole string; an empty string, or one
// without such a character, counts as left to right.
bool IsRightToLeft(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length, and a stray continuation byte counts as one byte so
    // that the loop still advances. For the Hebrew letter alef, bytes D7 90, n is 2, the mask 0x1F
    // leaves 0x17, and shifting in 0x10 gives 0x5D0, which is right to left.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    // The size check stops a sequence cut off at the end of the string from being read past it.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (rtlCodePoint(cp)) return true;
    if (strongLtr(cp)) return false;
  }
  return false;
}

LayoutAppQuit* LayoutAppQuit::This() { return g_this; }

void LayoutAppQuit::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

// Later calls do nothing once the dialog exists. If the layout cannot be made, g_this stays null
// and the next call tries again.
void LayoutAppQuit::Create() {
  if (g_this) return;
  LayoutAppQuit* l = CreateLayout<LayoutAppQuit>(kPath, kPositionZ);
  if (!l) return;
  g_this = l;
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) l->mh_fon.SetSprite(s->rect_180_angle_0_pivol_center());
  if (Layouts* layouts = Layouts::Instance()) layouts->AddFrameSetOrientation(l);
  l->Hide();
}

void LayoutAppQuit::Show(DL_OnButtonResponce onButtonResponce) {
  // The qualified call picks the base version, since this class also has a Show overload that
  // takes the callback.
  ALayout::Show();
  mDL_onButtonResponce = std::move(onButtonResponce);
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(true);
}

void LayoutAppQuit::Hide() {
  ALayout::Hide();
  // Create also ends in Hide, so the collider leaves full-screen mode there too, before any Show.
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetFullScreen(false);
}

void LayoutAppQuit::OnClick(AButton* aButton) {
  // Taps from other kinds of button, and dialog buttons with any other value, leave the dialog
  // open and the callback uncalled.
  auto* button = dynamic_cast<ButtonDialog*>(aButton);
  if (!button) return;
  EButtonResponse answer;
  switch (button->eButton()) {
    case EButton::_YES: answer = EButtonResponse::_YES; break;
    case EButton::_LAITER: answer = EButtonResponse::_LAITER; break;
    default: return;
  }
  Hide();
  // The callback stays held: it is replaced by the next Show.
  if (mDL_onButtonResponce) {
    // A copy is called because the callback may call Show again, which assigns the member and
    // would destroy the function while it runs.
    DL_OnButtonResponce cb = mDL_onButtonResponce;
    cb(answer);
  }
}

// The language argument is ignored in favour of the system language. New texts have new widths, so
// the dialog is laid out again, unless the orientation is none of the four known ones.
void LayoutAppQuit::SetLanguage(int) {
  const AppQuitTexts& t = GetAppQuitTexts(eng::app::systemLanguage());
  if (mh_textTitle1) mh_textTitle1->setText(t.title1);
  if (mh_textTitle2) mh_textTitle2->setText(t.title2);
  if (mh_textButAppQuit) mh_textButAppQuit->setText(t.quit);
  if (mh_textButContinue) mh_textButContinue->setText(t.next);
  if (Layouts::eScreenOrientation() == _LANDSCAPE_LEFT || Layouts::eScreenOrientation() == _LANDSCAPE_RIGHT)
    Layout(true);
  else if (Layouts::eScreenOrientation() == _PORTRAIT || Layouts::eScreenOrientation() == _PORTRAIT_UPSIDE_DOWN)
    Layout(false);
}

float LayoutAppQuit::PanelWidth() const { return mh_spRenBg ? mh_spRenBg->size.x : 0; }

void LayoutAppQuit::SetSizetitle2(int fontSize) {
  if (!mh_textTitle2) return;
  // The requested size is set first because the width is measured at it. With a panel 0.8 wide,
  // size 40 and a measured w of 0.4, 2 * w is 0.8, above the limit of 0.64, so the size becomes
  // 0.8 * 0.66 * 40 / 0.8 = 26.4, cut to 26. If there is no Layouts, w is 0 and the size stays as
  // requested.
  mh_textTitle2->fontSize = fontSize;
  ILayout* layouts = Layouts::This();
  float w = layouts ? layouts->GetTextMeshWidth(*mh_textTitle2) : 0;
  float panel = PanelWidth();
  if (2 * w > 0.8f * panel) mh_textTitle2->fontSize = int(panel * 0.66f * float(fontSize) / (2 * w));
}

void LayoutAppQuit::SetOrientationPortrait() { Layout(false); }
void LayoutAppQuit::SetOrientationLandscape() { Layout(true); }

// The line starts at a fraction k of the panel's half width a from its centre x0. In portrait,
// with x0 0, a 0.4 and k 0.89, it starts at -0.356, or at 0.356 for right-to-left text, and has
// 0.712 of room. A line measuring 1.0 at size 40 is reduced to 28.
void LayoutAppQuit::PlaceTitle(eng::TextMesh* text, float x0, float a, float k, float y) {
  if (!text) return;
  // Right-to-left lines start at the panel's right edge, mirrored from the left-aligned start.
  bool rtl = IsRightToLeft(text->text());
  text->anchor = rtl ? eng::TextAnchor::middleRight : eng::TextAnchor::middleLeft;
  text->alignment = rtl ? eng::TextAlignment::right : eng::TextAlignment::left;
  text->transform().setLocalPosition({rtl ? x0 + k * a : x0 - k * a, y, -0.02f});
  // A line wider than the panel's inner width would run out of it: it is shrunk to fit.
  float room = 2 * k * a;
  float width = text->measure().x;
  if (width > room && width > 0) text->fontSize = std::max(1, int(float(text->fontSize) * room / width));
}

void LayoutAppQuit::PlaceButton(eng::TextMesh* text, eng::BoxCollider2D* box, eng::SpriteRenderer* plate,
                                float xRight, float y, float height) {
  // Without a text neither the tap box nor the plate is touched.
  if (!text) return;
  text->anchor = eng::TextAnchor::middleRight;
  text->alignment = eng::TextAlignment::right;
  text->transform().setLocalPosition({xRight, y, -0.02f});
  ILayout* layouts = Layouts::This();
  float widest = layouts ? layouts->GetTextMeshWidth(*text) : 0;
  // The whole label takes taps, also when it has more than one word.
  float width = std::max(widest, text->measure().x);
  if (box) {
    box->size = {width, height};
    // The text is anchored at its right edge, so the box is shifted left by half its width to lie
    // over the label.
    box->offset = {-width / 2, 0};
  }
  if (plate) {
    if (ISettingsSprites* s = Layouts::getISettingsSprites()) plate->sprite = s->rect_180_angle_34_pivol_center();
    plate->transform().setLocalPosition({xRight - width / 2, y, -0.01f});
    plate->drawMode = eng::DrawMode::sliced;
    // The plate is an eighth of the height wider than the label on each side.
    plate->size = {width + height * 0.25f, height};
  }
}

void LayoutAppQuit::Layout(bool landscape) {
  ILayout* layouts = Layouts::This();
  if (!layouts || !mh_spRenBg) return;
  eng::Vec2 full = layouts->screenFullSize();
  mh_fon.SetSize(full);
  // The landscape panel follows the screen height: a full height of 2 gives a width of about 2. In
  // portrait the size is fixed.
  eng::Vec2 panel = landscape ? eng::Vec2{full.y * 0.6f * 1.666667f, 1} : eng::Vec2{0.8f, 0.48f};
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) mh_spRenBg->sprite = s->rect_180_angle_34_pivol_center();
  mh_spRenBg->drawMode = eng::DrawMode::sliced;
  mh_spRenBg->size = panel;
  eng::Vec3 c = mh_spRenBg->transform().localPosition();
  float x0 = c.x, y0 = c.y, a = panel.x / 2;

  float k = landscape ? 0.82f : 0.89f;
  // The size is written anew on each layout because PlaceTitle may have shrunk it for an earlier
  // text or orientation; without this a title could shrink but never grow back.
  if (mh_textTitle1) mh_textTitle1->fontSize = landscape ? 110 : 55;
  PlaceTitle(mh_textTitle1, x0, a, k, y0 + (landscape ? 0.3f : 0.14f));
  // Must come before PlaceTitle, which starts from the size chosen here and may shrink it further
  // so that the whole line fits.
  SetSizetitle2(landscape ? 80 : 40);
  PlaceTitle(mh_textTitle2, x0, a, k, y0 + (landscape ? 0.1f : 0.05f));

  int buttonFont = landscape ? 74 : 37;
  float buttonY = y0 - (landscape ? 0.32f : 0.14f);
  float height = landscape ? 0.15f : 0.08f;
  // Both button sizes are set before PlaceButton, which measures the labels to size their boxes
  // and plates.
  if (mh_textButContinue) mh_textButContinue->fontSize = buttonFont;
  if (mh_textButAppQuit) mh_textButAppQuit->fontSize = buttonFont;
  float continueX = 0.8f * a;
  PlaceButton(mh_textButContinue, mh_boxButContinue, mh_spRenButContinue, continueX, buttonY, height);
  // Reads the width that PlaceButton has just written to the Continue box, so Continue has to be
  // placed first. In portrait a is 0.4 and continueX 0.32; a label 0.2 wide puts the right edge of
  // the quit label at 0.32 - 0.2 - 0.04 = 0.08.
  float continueWidth = mh_boxButContinue ? mh_boxButContinue->size.x : 0;
  float quitX = continueX - continueWidth - (landscape ? 0.2f : 0.1f) * a;
  PlaceButton(mh_textButAppQuit, mh_boxButAppQuit, mh_spRenButAppQuit, quitX, buttonY, height);
}

}  // namespace Tarn::SDK::UI
