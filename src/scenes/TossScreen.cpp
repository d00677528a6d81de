// The toss's widgets in the menus' look and the coin's 3D stage.
#include "scenes/TossScreen.h"

#include <memory>

#include "match/TossPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MenuLook.h"
#include "scenes/SceneShapes.h"

namespace {

using Ui::Widget;

constexpr float kCoinRadius = 1.5f;
constexpr float kCoinThickness = 0.18f;
// The camera stands back from the coin's origin, so the landed coin fills a third of the view.
constexpr Vector3 kCameraAt{0, 0, -12};

std::shared_ptr<Material> Metal(Color c, const char* name) {
    auto m = std::make_shared<Material>(c, ShaderKind::Lit);
    m->name = name;
    return m;
}

// The coin lies along its local x: heads on +x, tails on -x, each face with a raised rim and a
// mark of its own, so every spin shows which side is up.
GameObject* BuildCoin(Transform* parent) {
    // Starts low and far off, 42 units in front of the camera. The 90 about z turns local +x
    // upwards, so heads is up, and the -15 about x tips the coin out of level.
    GameObject* coin = SceneShapes::Empty("Coin", parent, {0, -5, 30}, {-15, 0, 90});
    auto gold = Metal(HexColor(0xe8b923), "CoinGold");
    auto dark = Metal(HexColor(0xb07d12), "CoinDark");
    auto silver = Metal(HexColor(0xd9dde6), "CoinSilver");
    SceneShapes::Create("Edge", coin->transform,
                        ProceduralMesh::Cylinder(kCoinRadius, kCoinThickness, 48), dark, {},
                        {0, 0, 90});
    // 0.18 / 2 + 0.005 = 0.095: each face floats just off the cylinder's end, because surfaces in
    // the same plane would flicker.
    const float face = kCoinThickness / 2 + 0.005f;
    struct Face {
        const char* name;
        float side;  // +1 heads, -1 tails
        std::shared_ptr<Material> mark;
    };
    for (const Face& f : {Face{"Heads", 1, gold}, Face{"Tails", -1, silver}}) {
        // Discs face +y; turned about z they face +x (heads) or -x (tails).
        GameObject* side = SceneShapes::Empty(f.name, coin->transform, {f.side * face, 0, 0},
                                              {0, 0, f.side > 0 ? -90.0f : 90.0f});
        SceneShapes::Create("Face", side->transform, ProceduralMesh::Disc(kCoinRadius, 48), gold,
                            {});
        // After the side's turn, local +y points out of the coin on both faces, so the same
        // positive offsets lift rim and mark outwards for heads and tails alike. The mark's 0.012
        // puts it 0.107 from the coin's middle.
        SceneShapes::Create("Rim", side->transform,
                            ProceduralMesh::Torus(kCoinRadius * 0.86f, 0.04f, 48, 6), dark,
                            {0, 0.01f, 0});
        // Compares pointers, not colours: heads carries gold, which would not show on the gold
        // face, so it is swapped for the dark metal, while tails keeps its silver.
        SceneShapes::Create("Mark", side->transform, ProceduralMesh::Disc(kCoinRadius * 0.45f, 32),
                            f.mark == gold ? dark : f.mark, {0, 0.012f, 0});
    }
    return coin;
}

// Everything hangs under one parentless object, so one SetActive switches coin, camera, light and
// backdrop together. The coin is handed to the panel directly; the caller gets the stage.
GameObject* BuildStage(TossPanel* panel) {
    GameObject* stage = SceneShapes::Empty("TossStage", nullptr, {0, 0, 0});
    auto* camera =
        SceneShapes::Empty("TossCamera", stage->transform, kCameraAt)->AddComponent<Camera>();
    // Seen from 12 units away, 40 degrees cover 2 * 12 * tan(20) = 8.7 units in height, and the
    // coin's diameter is 3. Moving the camera or changing the angle alters that share.
    camera->fieldOfView = 40;
    camera->farClipPlane = 200;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = HexColor(0x0b1a36);
    auto* light =
        SceneShapes::Empty("TossLight", stage->transform, {}, {40, -30, 0})->AddComponent<Light>();
    light->shadows = LightShadows::None;
    auto backdrop = std::make_shared<Material>(Color::white(), ShaderKind::Unlit);
    backdrop->name = "TossBackdrop";
    backdrop->SetMainTexture("UI/Background");
    // At 77 units from the camera the view is about 56 high, so 112 by 63 covers it with a margin,
    // up to an aspect ratio of about 2:1.
    SceneShapes::Create("Backdrop", stage->transform, ProceduralMesh::Quad(112, 63), backdrop,
                        {0, 0, 65});
    panel->Coin = BuildCoin(stage->transform);
    stage->SetActive(false);
    return stage;
}

// A flag tile and its name plate, moved as one by its tile.
FlagView Flag(const Widget& parent, const char* name) {
    Widget tile = MenuLook::FlagTile(parent, name, {240, 150});
    FlagView flag;
    flag.tile = tile.Get<Image>();
    flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
    return flag;
}

// x counts from the middle and y upwards from the bottom edge of the parent; the widget is
// returned so calls can be chained.
Widget Bottom(Widget w, float x, float y) {
    w.Anchor({0.5f, 0.0f}).Pos(x, y);
    return w;
}

}  // namespace

namespace TossScreen {

void Build(const Widget& canvas, GameObject* menuBackdrop) {
    Widget holder = Ui::Node(canvas, "Toss").Stretch();
    // The component goes on the holder, which is left active; the child root is what gets switched
    // off at the end, so hiding the screen does not stop the component.
    auto* panel = holder.gameObject()->AddComponent<TossPanel>();
    panel->backdrop = menuBackdrop;
    // Needs the panel to exist, because BuildStage also fills in panel->Coin.
    panel->coinView = BuildStage(panel);

    Widget root = Ui::Node(holder, "TossPanel").Stretch();
    panel->Panel = root.gameObject();
    panel->TitleText = MenuLook::Caption(root, "Title", "", 48, Color::white(), {1000, 80},
                                         TextAnchor::MiddleCenter)
                           .Anchor({0.5f, 1.0f})
                           .Pos(0, -70)
                           .Get<Text>();
    panel->flag1 = Flag(root, "Flag1");
    panel->flag2 = Flag(root, "Flag2");
    panel->TossResultText = MenuLook::Caption(root, "TossResult", "", 56, MenuLook::gold, {600, 80},
                                              TextAnchor::MiddleCenter)
                                .Anchor({0.5f, 1.0f})
                                .Pos(0, -150)
                                .Get<Text>();

    // Chevrons pointing up over the coin, the hint under it.
    Widget arrows = Ui::Node(root, "SwipeArrows").Size(600, 400).Pos(0, -40);
    // Runs from bottom to top: y = 70, 104, 138 with opacity 0.45, 0.7, 0.95, so the arrows get
    // stronger in the direction of the swipe.
    for (int i = 0; i < 3; ++i)
        Ui::Image(arrows, "Chevron" + std::to_string(i), "UI/SwipeUp")
            .Size(48, 28)
            .Pos(0, 70 + 34.0f * static_cast<float>(i))
            .Color({1, 1, 1, 0.45f + 0.25f * static_cast<float>(i)})
            .RaycastTarget(false);
    MenuLook::Caption(arrows, "Hint", "SWIPE UP TO FLIP THE COIN", 26, Color::white(), {600, 40},
                      TextAnchor::MiddleCenter)
        .Pos(0, -150);
    panel->swipeArrows = arrows.gameObject();

    Widget prompt = Bottom(Ui::Image(root, "MakeYourCall", "UI/Chip").Size(360, 54), 0, 175);
    prompt.RaycastTarget(false);
    MenuLook::Caption(prompt, "Label", "MAKE YOUR CALL", 24, MenuLook::ink, {360, 54},
                      TextAnchor::MiddleCenter);
    panel->MakeYourCall = prompt.gameObject();

    // Both call buttons start 1000 units below the bottom edge, out of view, so activating the
    // screen does not show them until something moves them up.
    Widget b1 = Bottom(MenuLook::PrimaryButton(root, "Button1", "HEADS", {300, 80}), -250, -1000)
                    .OnClick([panel] { panel->HeadsCall(); });
    Widget b2 = Bottom(MenuLook::PrimaryButton(root, "Button2", "TAILS", {300, 80}), 250, -1000)
                    .OnClick([panel] { panel->TailsCall(); });
    panel->Button1 = b1.gameObject();
    panel->Button2 = b2.gameObject();
    panel->Button1Text = b1.transform()->Find("Label")->gameObject->GetComponent<Text>();
    panel->Button2Text = b2.transform()->Find("Label")->gameObject->GetComponent<Text>();

    // The result plate: the side that won (after a lost toss) in its band, what it chose below.
    constexpr Vector2 plateSize{720, 110};
    Widget plate = MenuLook::Card(root, "TossStatus", plateSize).Pos(0, -110);
    panel->TossStatus = plate.gameObject();
    // The winner's line sits at 110 / 2 - 14 = 41, near the plate's top edge, and follows
    // plateSize if the height changes.
    panel->ResultText2 = MenuLook::Caption(plate, "Winner", "", 22, Color::white(), {300, 30},
                                           TextAnchor::MiddleCenter)
                             .Pos(0, plateSize.y / 2 - 14)
                             .Get<Text>();
    panel->ResultText1 = MenuLook::Caption(plate, "Outcome", "", 24, MenuLook::ink, {700, 50},
                                           TextAnchor::MiddleCenter)
                             .Pos(0, -14)
                             .Get<Text>();
    plate.Active(false);

    // This button and Next are switched off one by one, so turning the root on leaves them hidden
    // until each is activated.
    panel->RVButton =
        Bottom(MenuLook::SecondaryButton(root, "ReTossButton", "RE-TOSS (AD)", {300, 80}), -200, 65)
            .OnClick([panel] { panel->RewardedReToss(); })
            .Active(false)
            .gameObject();
    panel->NextButton =
        Bottom(MenuLook::PrimaryButton(root, "NextButton", "NEXT", {260, 80}), 200, 65)
            .OnClick([panel] { panel->NextButtonClicked(); })
            .Active(false)
            .gameObject();
    root.Active(false);
}

}  // namespace TossScreen
