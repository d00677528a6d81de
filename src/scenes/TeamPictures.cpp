/*
 * Makes the pictures that tell teams apart and hands them to the components that keep them. A
 * team's colour passes through KitFor, which picks contrasting parts by brightness, and AddKits
 * has the result made into a texture. AddFlags loads ready-made sprites instead, while AddJerseys
 * wires a camera, a render texture and two labels for later lettering. AddKits needs
 * GameState::teams to be filled before it runs.
 */
#include "scenes/TeamPictures.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/SceneShapes.h"
#include "state/FlagManager.h"
#include "state/GameState.h"
#include "state/JerseyTextureManager.h"
#include "state/KitContainer.h"
#include "state/TeamColour.h"

namespace {

// Green weighs most and blue least, and the weights add up to 1, so channels from 0 to 1 give a
// result in that range.
float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1};
}

}  // namespace

PlayerKit TeamPictures::KitFor(Color teamColour) {
    PlayerKit kit;
    // Pure yellow scores 0.886 and counts as light, pure blue 0.114 and counts as dark. Light kits
    // get a navy trim and helmet, dark ones a gold trim and a helmet in a darker shade of the team
    // colour.
    const bool light = Luminance(teamColour) > 0.6f;
    kit.shirt = {teamColour.r, teamColour.g, teamColour.b, 1};
    kit.trousers = light ? Shade(teamColour, 0.9f) : Shade(teamColour, 0.75f);
    kit.trim = light ? Color{0.1f, 0.16f, 0.4f} : Color{0.98f, 0.84f, 0.2f};
    kit.helmet = light ? Color{0.1f, 0.16f, 0.4f} : Shade(teamColour, 0.6f);
    return kit;
}

KitContainer* TeamPictures::AddKits(Transform* parent) {
    auto* container = SceneShapes::Empty("KitContainer", parent, {})->AddComponent<KitContainer>();
    for (const TeamRecord& team : GameState::teams) {
        // The abbreviation becomes the texture's name, so a team without one is skipped. The kit
        // list can then be shorter than the team list, and a position in one need not match the
        // other.
        if (!team.abbr || team.abbr->empty()) continue;
        auto kit = PlayerBuilder::MakeKitTexture(KitFor(TeamColour::Of(team)));
        kit->name = GameState::ToUpperCase(*team.abbr);
        container->kits.push_back(std::move(kit));
    }
    return container;
}

FlagManager* TeamPictures::AddFlags(Transform* parent) {
    auto* flags = SceneShapes::Empty("FlagManager", parent, {})->AddComponent<FlagManager>();
    flags->flags = Resources::LoadAll<Sprite>("Flags");
    // Has to follow the load, since it works on the list just assigned.
    flags->IndexFlags();
    return flags;
}

JerseyTextureManager* TeamPictures::AddJerseys(Transform* parent) {
    GameObject* go = SceneShapes::Empty("JerseyTextureManager", parent, {});
    auto* jerseys = go->AddComponent<JerseyTextureManager>();
    GameObject* holder = SceneShapes::Empty("JerseyHolder", go->transform, {0, -50, 0});
    auto* camera = holder->AddComponent<Camera>();
    camera->orthographic = true;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::clear();
    // The template is its two labels, lettered onto each copy; the camera only clears the
    // target, so it sees no layer of the ground.
    camera->cullingMask = 0;
    camera->depth = -10;
    jerseys->jerseyRT = std::make_shared<RenderTexture>(JerseyTextureManager::defaultWidth,
                                                        JerseyTextureManager::defaultHeight, 0);
    jerseys->jerseyRT->name = "JerseyRT";
    camera->targetTexture = jerseys->jerseyRT;
    jerseys->jerseyCamera = camera;
    jerseys->nameText = SceneShapes::Empty("Name", holder->transform, {})->AddComponent<Text>();
    jerseys->numberText = SceneShapes::Empty("Number", holder->transform, {})->AddComponent<Text>();
    jerseys->Holder = holder;
    holder->SetActive(false);
    return jerseys;
}

std::vector<std::shared_ptr<Texture>> TeamPictures::BowlerHairs() {
    const Color colours[] = {
        {0.06f, 0.05f, 0.04f}, {0.22f, 0.13f, 0.07f}, {0.42f, 0.22f, 0.1f}, {0.62f, 0.5f, 0.3f}};
    std::vector<std::shared_ptr<Texture>> out;
    int n = 0;
    for (Color c : colours) {
        auto tex = std::make_shared<Texture2D>(4, 4, false);
        tex->name = "Hair" + std::to_string(n++);
        tex->filterMode = FilterMode::Point;
        tex->Fill(c);
        tex->Apply();
        out.push_back(std::move(tex));
    }
    return out;
}
