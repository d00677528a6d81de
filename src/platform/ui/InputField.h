// A one-line text entry. A tap focuses it (the caret goes to the end); while focused it takes
// the text typed and the editing keys from Input each frame: Backspace, Delete, Left, Right,
// Home, End; Return ends the edit. A tap elsewhere also ends it; disabling the field drops the
// focus without onEndEdit. onValueChanged fires on every change, onEndEdit when the edit ends.
// Text is counted in characters (UTF-8 code points).
// Typed text never carries control characters; the label shows it without rich-text tags.
//
// contentType Name: letters, digits, spaces, apostrophes, hyphens and dots; no leading or double
// space; each word starts with a capital.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Text;

enum class ContentType { Standard, Name };

class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;       // 0: no limit
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;  // blinks per second
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Set by code: cut to characterLimit, not validated; notifies on change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int caretPosition() const { return caret; }  // in characters
    void SetCaretPosition(int position);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret is showing now (focused and in the visible half of its blink).
    bool caretVisible() const;
    // Byte offset of the caret in text().
    size_t caretByteOffset() const;

    void OnPointerClick(const PointerEvent&) override;
    void OnDeselect() override;
    void UpdateVisuals() override;
    void Update() override;
    void OnDisable() override;

protected:
    void ForgetPart(const Object* part) override;

private:
    void Assign(std::string_view text, bool notify);
    void Insert(std::string_view typed);
    void Erase(int at);
    void Changed();
    std::string value;
    int caret = 0;
    bool focused = false;
    float focusTime = 0.0f;
};
