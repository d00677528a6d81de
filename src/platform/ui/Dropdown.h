// A choice from a list: tapping it expands the list over the canvas (under it, or above when
// there is no room), a tap on an item selects it and closes the list, a tap elsewhere closes
// it. A long list scrolls by dragging or with the mouse wheel, and shows that more rows follow
// (a band at the edge with rows beyond it, a thumb on the right). The caption shows the chosen
// option's text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class GameObject;
class Text;
struct Sprite;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Text* captionText = nullptr;
    std::vector<OptionData> options;
    UiEvent<int> onValueChanged;

    // The expanded list's look, in canvas units (item height 0: the dropdown's own height).
    float itemHeight = 0.0f;
    float maxListHeight = 300.0f;
    Color listColor{0.12f, 0.12f, 0.12f, 0.95f};
    Color itemColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectedItemColor{0.3f, 0.45f, 0.7f, 1.0f};
    Color itemTextColor = Color::white();
    Color moreRowsColor{1.0f, 1.0f, 1.0f, 0.45f};  // the edge bands and the thumb
    float moreBandHeight = 6.0f;
    float thumbWidth = 6.0f;

    int value() const { return current; }
    void SetValue(int index);  // clamped to the options; notifies on change
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // Clears the list; the value goes back to 0.
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    // The expanded list's root object (null when closed), for tests and tools.
    GameObject* listObject() const;

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void ForgetPart(const Object* part) override;

private:
    int current = 0;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
};
