#include "state/JerseyTextureManager.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelFont.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/TeamColour.h"

namespace {

// Puts back what a render changes, however it ends: the active render target and the holder.
class RenderScope {
public:
    explicit RenderScope(GameObject* holder)
        : holder(holder), previousTarget(RenderTexture::active()) {
        if (holder) holder->SetActive(true);
    }
    ~RenderScope() {
        RenderTexture::SetActive(previousTarget);
        if (holder) holder->SetActive(false);
    }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

private:
    GameObject* holder;
    std::shared_ptr<RenderTexture> previousTarget;
};

// Ink of the shirt's own colour reads through a ring of the colour that stands out from it.
Color RingFor(Color ink) {
    const float luminance = 0.299f * ink.r + 0.587f * ink.g + 0.114f * ink.b;
    return luminance > 0.6f ? Color{0.08f, 0.08f, 0.1f, 1} : Color::white();
}

}  // namespace

void JerseyTextureManager::GenerateJerseyTextures() {
    RenderScope scope(Holder.get());
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    if (!batting || !bowling) {
        Debug::LogWarning("Jerseys: the innings' sides are not in the team list; none made");
        bowlingTeamJerseys.clear();
        battingTeamJerseys.clear();
        return;
    }
    const Color battingColour = TeamColour::Of(*batting);
    const Color bowlingColour = TeamColour::Of(*bowling);
    Debug::Log("Jersey Color: " + batting->color.value_or(""));
    Debug::Log("Jersey Color: " + bowling->color.value_or(""));
    // The template is the same behind every player (his texts are lettered onto the copy), so
    // the camera draws it once per innings rather than once per player.
    const std::shared_ptr<Texture2D> backing = RenderTemplate();
    // Assigned whole, so the last innings' textures go as these arrive.
    bowlingTeamJerseys = RenderSide(*bowling, bowlingColour, *backing);
    battingTeamJerseys = RenderSide(*batting, battingColour, *backing);
}

void JerseyTextureManager::SwapJerseyArrays() {
    std::swap(bowlingTeamJerseys, battingTeamJerseys);
}

std::shared_ptr<Texture2D> JerseyTextureManager::RenderTemplate() {
    const int w = jerseyRT ? jerseyRT->width() : defaultWidth;
    const int h = jerseyRT ? jerseyRT->height() : defaultHeight;
    auto tex = std::make_shared<Texture2D>(w, h, false);
    if (jerseyRT && jerseyCamera) {
        jerseyCamera->targetTexture = jerseyRT;
        jerseyCamera->Render();
        RenderTexture::SetActive(jerseyRT);
        tex->ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        RenderTexture::SetActive(nullptr);
    } else {
        tex->Fill(Color::clear());
    }
    return tex;
}

std::vector<std::shared_ptr<Texture2D>> JerseyTextureManager::RenderSide(const TeamRecord& team,
                                                                         Color colour,
                                                                         const Texture2D& backing) {
    std::vector<std::shared_ptr<Texture2D>> out;
    out.reserve(team.players.size());
    for (const PlayerRecord& player : team.players) {
        const std::string name = GameState::ToUpperCase(player.shortName);
        const std::string number = player.jersey.value_or("");
        if (nameText) {
            nameText->text = name;
            nameText->color = colour;
        }
        if (numberText) {
            numberText->text = number;
            numberText->color = colour;
        }
        out.push_back(RenderOne(name, number, colour, backing));
    }
    return out;
}

std::shared_ptr<Texture2D> JerseyTextureManager::RenderOne(const std::string& name,
                                                           const std::string& number, Color colour,
                                                           const Texture2D& backing) {
    const int w = backing.width();
    const int h = backing.height();
    auto tex = std::make_shared<Texture2D>(w, h, false);
    tex->name = "Jersey";
    tex->wrapMode = TextureWrapMode::Clamp;
    tex->SetPixels32(backing.GetPixels32());
    // The scene's renderer draws no text, so the labels are lettered onto the copy here, where
    // the template places them: the name across the shoulders, the number large below it.
    const Color ring = RingFor(colour);
    const int nameScale = PixelFont::Width(name, 2) <= w - 6 ? 2 : 1;
    PixelFont::WriteCentred(*tex, name, w / 2, h / 5, nameScale, colour, ring);
    const int numberScale =
        std::max(1, std::min(h / 14, (w - 6) / std::max(1, PixelFont::Width(number, 1))));
    PixelFont::WriteCentred(*tex, number, w / 2, h * 5 / 8, numberScale, colour, ring);
    tex->Apply();
    return tex;
}
