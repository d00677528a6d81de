// A clean runtime, a chosen screen size and helpers to touch widgets, for the widget tests.
#pragma once

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "support/RuntimeTest.h"

class UiTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        savedW = Screen::width;
        savedH = Screen::height;
        Input::Install();
        Input::Clear();
    }
    void TearDown() override {
        Screen::width = savedW;
        Screen::height = savedH;
        RuntimeTest::TearDown();
    }
    static void SetScreen(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }
    static Vector2 Centre(GameObject* g) {
        return g->GetComponent<RectTransform>()->GetScreenRect().center();
    }
    // A tap is two frames: Began, then Ended (the click).
    static void Tap(Vector2 p) {
        Input::InjectTap(p);
        Frames(2);
    }
    static void Tap(GameObject* g) { Tap(Centre(g)); }
    // Press at `from`, move in `steps` frames to `to`, release.
    static void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input::InjectTouchDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            Input::InjectTouchMove(0, from + (to - from) * t);
            Frames(1);
        }
        Input::InjectTouchUp(0, to);
        Frames(2);
    }

private:
    int savedW = 1280, savedH = 720;
};
