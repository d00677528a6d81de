// The loading bar and the buttons of the splash and start-up screens, at window sizes from a
// small window to a very wide one: no button shares any pixel with a bar that shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Scenes.h"
#include "frontend/DemoLoading.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/RuntimeTest.h"

namespace {

struct WindowSize {
    int width, height;
};

constexpr WindowSize kSizes[] = {{1280, 720},  {640, 360},  {800, 600}, {1024, 768},
                                 {2400, 1080}, {1280, 480}, {1280, 330}};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class LoadingBarLayoutTest : public RuntimeTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Screen::width = GetParam().width;
        Screen::height = GetParam().height;
        std::ofstream(data.path + "/standins.json") << R"({"consent": {"required": false}})";
        RegisterScenes();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Screen::width = 1280;
        Screen::height = 720;
    }
    // Every active button against the bar; returns how many buttons were checked.
    static int ExpectNoButtonUnderTheBar(const std::string& screen) {
        GameObject* bar = GameObject::Find("LoadingBar");  // active ones only
        const bool shown = bar && bar->activeInHierarchy();
        const Rect barRect = shown ? bar->GetComponent<RectTransform>()->GetScreenRect() : Rect{};
        int checked = 0;
        for (Button* button : GameObject::FindObjectsOfType<Button>()) {
            // The developers' hidden log switch is an invisible corner, not a button to see.
            if (button->gameObject->name == "UseLogsButton") continue;
            const Rect r = button->GetComponent<RectTransform>()->GetScreenRect();
            EXPECT_FALSE(shown && Overlap(r, barRect))
                << screen << ": " << button->gameObject->name;
            ++checked;
        }
        return checked;
    }
    TempDataDir data;
};

TEST_P(LoadingBarLayoutTest, NoButtonOfTheSplashOrTheStartupCardSharesTheBarsPlace) {
    SceneManager::LoadScene(0);
    Frames(2);
    EXPECT_GE(ExpectNoButtonUnderTheBar("privacy gate"), 2);
    auto* loading = GameObject::FindObjectOfType<DemoLoading>();
    ASSERT_NE(loading, nullptr);
    GameObject* prompt = loading->UpdateGamePanel.get();
    ASSERT_NE(prompt, nullptr);
    prompt->SetActive(true);
    Frames(1);
    EXPECT_GE(ExpectNoButtonUnderTheBar("update prompt"), 3);

    SceneManager::LoadScene(1);
    Frames(30);  // the first-run check shows the card
    ASSERT_NE(GameObject::Find("ContinueButton"), nullptr);
    EXPECT_GE(ExpectNoButtonUnderTheBar("profile card"), 1);
    // Saving hides the card and brings the bar for the home scene's loading.
    GameObject::Find("ContinueButton")->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_NE(GameObject::Find("LoadingBar"), nullptr);
    EXPECT_EQ(GameObject::Find("ContinueButton"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LoadingBarLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
