// Text entry by injected taps, text and keys: editing, limits, validation and focus.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// Drives a text field the way a user would: a tap gives it focus, then injected text and keys edit
// it at the caret. The fixture logs value changes and finished edits in two lists, so tests can
// check the events as well as the final text. Typing needs focus first, while SetText works
// without it. The tests cover caret moves, the character limit, UTF-8 filtering, name validation
// and the ways focus is lost.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(1920, 1080);
        canvas = Ui::Canvas("C");
        field = Ui::InputField(canvas, "Name", "Your name").Anchor({0.5f, 0.6f}).Get<InputField>();
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    void Type(std::string_view text) {
        Input::InjectText(text);
        Frames(1);
    }
    // Two calls in a row with the same key act twice, as the pair of Backspaces that takes "21"
    // off "Player4821" shows.
    void Key(KeyCode k) {
        Input::InjectKeyPress(k);
        Frames(2);
    }
    Ui::Widget canvas{nullptr};
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TapFocusesAndKeysEditAtTheCaret) {
    field->SetText("Player4821");
    // Drops anything logged by SetText, so that the later count covers user edits only.
    changes.clear();
    EXPECT_FALSE(EventSystem::wantsTextInput());
    Tap(field->gameObject);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::wantsTextInput());
    EXPECT_EQ(field->caretPosition(), 10);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Player48");
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "layer48");
    Type("Sl");
    EXPECT_EQ(field->text(), "Sllayer48");
    // The caret was at 2 after "Sl". The arrow moves it to 3, past the second l, and Backspace
    // then removes that l.
    Key(KeyCode::RightArrow);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Slayer48");
    Key(KeyCode::End);
    Type("!");
    EXPECT_EQ(field->text(), "Slayer48!");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(field->caretPosition(), 8);
    EXPECT_EQ(changes.back(), "Slayer48!");
    // The six are three Backspaces, one Delete and two typed chunks. Caret moves add none, and
    // "Sl" typed in one go counts once.
    EXPECT_EQ(changes.size(), 6u);
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Slayer48!"}));
    Type("more");  // not focused: ignored
    EXPECT_EQ(field->text(), "Slayer48!");
}

TEST_F(InputFieldTest, LabelShowsTheTextAsTypedAndPlaceholderOnlyWhenEmpty) {
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(field->placeholder->enabled());
    Tap(field->gameObject);
    Type("<b>x</b>");
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(field->textComponent->text, "<b>x</b>");
    // The parsed lines equal the raw text, so the label does not treat typed tags as styling.
    EXPECT_EQ(PlainText(field->textComponent->Lines()), "<b>x</b>");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    Tap(field->gameObject);
    Type("Zoë");
    // "Zoë" is three characters in four bytes. A limit on bytes would refuse the k; here k fits as
    // the fourth character and XY is cut off.
    Type("kXY");
    EXPECT_EQ(field->text(), "Zoëk");
    Key(KeyCode::Backspace);
    // The second Backspace removes both bytes of ë, leaving no broken half behind.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Zo");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenUtf8AreDropped) {
    Tap(field->gameObject);
    Type("a\tb\nc\x7f");
    // The byte FF never occurs in UTF-8, and C3 is a lead byte with nothing after it. It must not
    // be held back to join the next chunk.
    Type("\xff\xc3");
    Type("d\xc3\xa9");
    EXPECT_EQ(field->text(), "abcdé");
}

// Byte sequences that look like characters but are not UTF-8: overlong forms, UTF-16
// surrogate halves and code points past U+10FFFF. Whatever reaches the text is valid UTF-8.
TEST_F(InputFieldTest, OnlyValidUtf8IsKept) {
    // The literal is split because a hex escape takes every hex digit that follows: \xAF directly
    // before b would be read as one longer escape.
    field->SetText(
        "a\xE0\x80\xAF"
        "b\xED\xA0\x80"
        "c\xF0\x80\x80\xAF"
        "d\xF4\x90\x80\x80"
        "e");
    EXPECT_EQ(field->text(), "abcde");
    // These are valid and must survive. U+D7FF is the last code point before the surrogates and
    // shares their lead byte ED, so rejecting on that byte alone would lose it.
    field->SetText("\xE2\x82\xAC\xF0\x9F\x8F\x8F\xED\x9F\xBF");  // euro, cricket, U+D7FF
    EXPECT_EQ(field->text(), "\xE2\x82\xAC\xF0\x9F\x8F\x8F\xED\x9F\xBF");
    field->SetText("");
    Tap(field->gameObject);
    Type("x\xED\xB0\x80y");
    EXPECT_EQ(field->text(), "xy");
}

// The caret stays inside the text whatever it is asked, and editing at either end is harmless.
TEST_F(InputFieldTest, CaretStaysInsideTheText) {
    Tap(field->gameObject);
    Key(KeyCode::Backspace);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "");
    Type("\xC3\xA9t\xC3\xA9");
    field->SetCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 3);
    // The caret position counts characters and the offset counts bytes: é, t, é is 3 characters
    // but 2 + 1 + 2 = 5 bytes.
    EXPECT_EQ(field->caretByteOffset(), 5u);
    Key(KeyCode::Delete);
    field->SetCaretPosition(-4);
    EXPECT_EQ(field->caretPosition(), 0);
    Key(KeyCode::Backspace);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "t\xC3\xA9");
    field->SetText("");
    EXPECT_EQ(field->caretPosition(), 0);
    Type("z");
    EXPECT_EQ(field->text(), "z");
}

struct NameCase {
    const char* typed;  // typed one chunk at a time, separated by '|'
    const char* result;
};

class NameContent : public InputFieldTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameContent, IsValidatedAsTyped) {
    field->contentType = ContentType::Name;
    Tap(field->gameObject);
    std::string_view all = GetParam().typed;
    size_t start = 0;
    // The bound includes the end so that the last chunk is typed too. Without a '|' the chunk is
    // the whole string, start becomes size + 1 and the loop ends after one pass.
    while (start <= all.size()) {
        size_t bar = all.find('|', start);
        if (bar == std::string_view::npos) bar = all.size();
        Type(all.substr(start, bar - start));
        start = bar + 1;
    }
    EXPECT_EQ(field->text(), GetParam().result);
}

// Leading and doubled spaces go, and a letter after a space is raised. An apostrophe or hyphen is
// kept but starts no new word, so "jones" stays lower case. The digit stays, @ and # are dropped,
// and é is not raised.
INSTANTIATE_TEST_SUITE_P(Names, NameContent,
                         ::testing::Values(NameCase{"john smith", "John Smith"},
                                           NameCase{" ali", "Ali"}, NameCase{"a  b", "A B"},
                                           NameCase{"o'neil-jones jr.", "O'neil-jones Jr."},
                                           NameCase{"bob@home#1", "Bobhome1"},
                                           NameCase{"émile", "émile"}));

TEST_F(InputFieldTest, TapElsewhereEndsTheEdit) {
    auto other = Ui::Button(canvas, "Other", "x").Anchor({0.5f, 0.2f});
    Tap(field->gameObject);
    Type("Sam");
    Tap(other.gameObject());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Sam"}));
    EXPECT_FALSE(EventSystem::wantsTextInput());
    Tap({5, 5});  // nothing there
    // Focus was already gone, so the second tap elsewhere must not report the same edit again.
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, NotInteractableCannotBeFocused) {
    field->interactable = false;
    Tap(field->gameObject);
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    Tap(field->gameObject);
    EXPECT_TRUE(field->isFocused());
    // Deactivating a focused field drops focus and the wish for text input at once, with no frame
    // in between.
    field->gameObject->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(EventSystem::wantsTextInput());
}

}  // namespace
