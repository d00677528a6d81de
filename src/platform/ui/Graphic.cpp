// Graphic: lookups shared by Image and Text.
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return gameObject->GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}
