// InputField: focus, text editing from Input's edit events, validation and the caret.
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

// Length of the UTF-8 sequence starting with `lead`; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    // Bytes 80..BF are continuation bytes and C0, C1 could only begin an overlong form of ASCII,
    // so they give 0, as does F5 and above, which would pass U+10FFFF.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// The range the byte after `lead` must lie in: narrower than 80..BF after E0, ED, F0 and F4,
// which keeps out overlong forms, UTF-16 surrogates and code points past U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    unsigned char lo = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char hi = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    return second >= lo && second <= hi;
}

// Splits text into whole, well-formed characters (malformed bytes are dropped).
std::vector<std::string> Characters(std::string_view s) {
    std::vector<std::string> out;
    // After a bad sequence the scan moves one byte, not n, so a good character right behind it
    // survives: E2 82 41 fails at its third byte, 82 cannot start a character, and the result is
    // just "A".
    for (size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        int n = SequenceLength(lead);
        bool ok = n > 0 && i + n <= s.size();
        if (ok && n > 1) ok = SecondByteFits(lead, static_cast<unsigned char>(s[i + 1]));
        for (int k = 2; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            ++i;
            continue;
        }
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Joins the characters from index `from` up to but not including `to`; `to` is cut to the size, so
// the default takes the whole list.
std::string Join(const std::vector<std::string>& chars, size_t from = 0, size_t to = SIZE_MAX) {
    std::string out;
    for (size_t i = from; i < std::min(to, chars.size()); ++i)
        out += chars[i];
    return out;
}

// ch[0] is valid because Characters never yields an empty string.
bool IsControl(const std::string& ch) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    return ch.size() == 1 && (c < 0x20 || c == 0x7f);
}

// Any multi-byte character passes, so accented letters are accepted. The cast to unsigned char
// matters: std::isalnum is undefined for negative values.
bool IsLetterOrDigit(const std::string& ch) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    return ch.size() > 1 || std::isalnum(c);
}

}  // namespace

void InputField::SetText(std::string_view text) {
    Assign(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text, false);
}

// `value` is only written from joined Characters output, here and in Insert and Erase, so
// splitting it again loses nothing and caret indexes stay true. With a limit of 5, "hello world"
// is stored as "hello".
void InputField::Assign(std::string_view text, bool notify) {
    auto chars = Characters(text);
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit)
        chars.resize(characterLimit);
    std::string next = Join(chars);
    // Done before the notification, so listeners find a caret that fits the new text.
    caret = std::min(caret, static_cast<int>(chars.size()));
    if (next == value) return;
    value = std::move(next);
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetCaretPosition(int position) {
    caret = std::clamp(position, 0, static_cast<int>(Characters(value).size()));
}

// Turns the character index into bytes: in "éa" a caret of 1 gives 2, since é takes two bytes.
size_t InputField::caretByteOffset() const {
    return Join(Characters(value), 0, static_cast<size_t>(caret)).size();
}

// Each period starts with its visible half: at a rate of 0.85 the period is about 1.18 s and the
// caret shows for the first 0.59 s after focusTime. A rate of zero or less gives a steady caret
// and avoids the division.
bool InputField::caretVisible() const {
    if (!focused) return false;
    if (caretBlinkRate <= 0.0f) return true;
    float period = 1.0f / caretBlinkRate;
    return std::fmod(Time::unscaledTime - focusTime, period) < period * 0.5f;
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    focused = true;
    caret = static_cast<int>(Characters(value).size());
    focusTime = Time::unscaledTime;
    EventSystem::SetSelectedGameObject(gameObject);
}

// `focused` is cleared first, so if clearing the selection leads back here through OnDeselect, the
// early return prevents a second onEndEdit.
void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    if (EventSystem::currentSelectedGameObject() == gameObject)
        EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // With the flag already down, an OnDeselect caused by the next lines ends in
    // DeactivateInputField's early return and onEndEdit stays silent.
    focused = false;
    if (EventSystem::currentSelectedGameObject() == gameObject)
        EventSystem::SetSelectedGameObject(nullptr);
}

// Nulls whichever label pointer equals `part`, so the null checks in UpdateVisuals skip it from
// then on.
void InputField::ForgetPart(const Object* part) {
    Selectable::ForgetPart(part);
    if (textComponent == part) textComponent = nullptr;
    if (placeholder == part) placeholder = nullptr;
}

// Inserts one event's text at the caret, character by character, and notifies once at the end
// however many were accepted. In a Name field "john  doe" becomes "John Doe": the second space is
// dropped because the one before it is a space.
void InputField::Insert(std::string_view typed) {
    auto chars = Characters(value);
    bool changed = false;
    for (const std::string& raw : Characters(typed)) {
        std::string ch = raw;
        if (IsControl(ch)) continue;
        if (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit) break;
        if (contentType == ContentType::Name) {
            // Both pointers look into `chars` and an insert can invalidate them, so they are taken
            // afresh for each character.
            const std::string* prev = caret > 0 ? &chars[caret - 1] : nullptr;
            const std::string* next =
                caret < static_cast<int>(chars.size()) ? &chars[caret] : nullptr;
            bool wordStart = !prev || *prev == " ";
            if (ch == " ") {
                if (!prev || *prev == " " || (next && *next == " ")) continue;
            } else if (ch != "'" && ch != "-" && ch != "." && !IsLetterOrDigit(ch)) {
                // Only a space or the start of the text begins a word, so "o'neil" becomes
                // "O'neil". Multi-byte letters keep the case they were typed in, because
                // std::toupper works on single bytes.
                continue;
            } else if (wordStart && ch.size() == 1) {
                ch[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ch[0])));
            }
        }
        chars.insert(chars.begin() + caret, ch);
        ++caret;
        changed = true;
    }
    if (!changed) return;
    value = Join(chars);
    Changed();
}

// Removes the character at index `at` and leaves the caret alone; an index outside the text does
// nothing, so Delete at the end is silent.
void InputField::Erase(int at) {
    auto chars = Characters(value);
    if (at < 0 || at >= static_cast<int>(chars.size())) return;
    chars.erase(chars.begin() + at);
    value = Join(chars);
    Changed();
}

// Callers store the new value and caret before this, because listeners run inside the call.
void InputField::Changed() {
    focusTime = Time::unscaledTime;  // the caret shows while typing
    onValueChanged.Invoke(value);
}

void InputField::Update() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    for (const EditEvent& e : Input::editEvents()) {
        // Return, or a listener, may end the edit partway through the list; the remaining events
        // are then ignored.
        if (!focused) break;
        // Counted again for each event, since the one before may have changed the text.
        int length = static_cast<int>(Characters(value).size());
        switch (e.key) {
            case KeyCode::None:
                Insert(e.text);
                break;
            case KeyCode::Backspace:
                if (caret > 0) {
                    // The caret moves first, so it names the character to remove and is already
                    // right when listeners run.
                    --caret;
                    Erase(caret);
                }
                break;
            case KeyCode::Delete:
                Erase(caret);
                break;
            case KeyCode::LeftArrow:
                caret = std::max(0, caret - 1);
                break;
            case KeyCode::RightArrow:
                caret = std::min(length, caret + 1);
                break;
            case KeyCode::Home:
                caret = 0;
                break;
            case KeyCode::End:
                caret = length;
                break;
            case KeyCode::Return:
                DeactivateInputField();
                break;
            default:
                break;
        }
    }
}

void InputField::UpdateVisuals() {
    Selectable::UpdateVisuals();
    if (textComponent) {
        textComponent->supportRichText = false;  // typed text is shown as typed
        textComponent->text = value;
        // -1 stands for no caret and is replaced below only while the caret is visible.
        textComponent->caretLine = -1;
        if (caretVisible()) {
            size_t at = caretByteOffset(), lineStart = 0;
            int line = 0;
            // SetText can bring in newlines, so the caret is converted to a line and a byte within
            // it: for "ab\ncd" with the caret at 4, line is 1, lineStart is 3 and caretByte is 1.
            for (size_t i = 0; i < at && i < value.size(); ++i)
                if (value[i] == '\n') ++line, lineStart = i + 1;
            textComponent->caretLine = line;
            textComponent->caretByte = at - lineStart;
        }
    }
    if (placeholder) placeholder->SetEnabled(value.empty());
}
