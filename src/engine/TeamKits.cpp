/*
 * Dresses the player figures in two layers: the side's kit goes into `_BaseMap`, and one player's
 * own jersey texture goes over it into `_OverlayMap` of a single material slot. Team and player
 * indices come from GameState, textures from KitContainer and the jersey manager, and renderers
 * from the scene. Jerseys are looked up by a player's place in his squad, so
 * GenerateJerseyTextures has to fill the lists before the two jersey methods find anything. The
 * uniform is written to whole figures, hair slot included, so it has to come before the hair. A
 * missing texture leaves the figure with what it already wears.
 */
#include "engine/TeamKits.h"

#include <algorithm>
#include <string>

#include "engine/FieldPlacement.h"
#include "engine/GameEngine.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "state/GameState.h"
#include "state/JerseyTextureManager.h"
#include "state/KitContainer.h"

namespace {

// Material slots of the figure models that carry the jersey back and the bowler's hair.
constexpr int kBatsmanJerseySlot = 0;
// These are figures from the fielders' list; the separate bowler-end fielder takes his jersey
// through the bowler's slot instead.
constexpr int kFielderJerseySlot = 0;
constexpr int kBowlerJerseySlot = 1;
constexpr int kKeeperJerseySlot = 1;
constexpr int kHairSlot = 2;

// The jersey at `slot`, or null when the squad has none there (logged; before any jerseys are
// made, as in a scene that bowls without starting an innings, quietly).
std::shared_ptr<Texture> JerseyAt(const std::vector<std::shared_ptr<Texture2D>>& jerseys, int slot,
                                  const char* who) {
    if (jerseys.empty()) return nullptr;
    // With 11 jerseys, slots 0 to 10 pass, while -1 and 11 are logged. The negative test has to
    // come before the cast below, which would turn -1 into a huge index.
    if (slot < 0 || slot >= static_cast<int>(jerseys.size())) {
        Debug::LogWarning(std::string("No jersey texture for the ") + who + " (slot " +
                          std::to_string(slot) + ")");
        return nullptr;
    }
    return jerseys[static_cast<size_t>(slot)];
}

// Writes the texture to every material the figure has, whatever the slot is for. A null texture
// changes nothing, so callers can pass a kit that was not found.
void SetAll(Renderer* renderer, const char* property, const std::shared_ptr<Texture>& texture) {
    if (!renderer || !texture) return;
    for (auto& m : renderer->materials)
        if (m) m->SetTexture(property, texture);
}

}  // namespace

void TeamKits::SetTexture(Renderer* renderer, int index, const char* property,
                          std::shared_ptr<Texture> texture, const char* who) {
    if (!texture) return;  // already logged where it was looked up
    // A missing renderer and a missing material end in the same warning, told apart from other
    // figures only by `who`.
    Material* m = renderer ? renderer->GetMaterial(index) : nullptr;
    if (!m) {
        Debug::LogWarning(std::string("Invalid jersey material index for ") + who + "!");
        return;
    }
    m->SetTexture(property, std::move(texture));
}

void TeamKits::GenerateJerseyTextures() {
    if (auto* jerseys = engine.scene.jerseyTextureManager.get())
        jerseys->GenerateJerseyTextures();
    else
        Debug::LogWarning("No jersey texture manager in the scene; the players wear plain shirts");
}

void TeamKits::UpdateTeamUniform() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    auto* container = KitContainer::Instance();
    auto kitOf = [&](const TeamRecord* team) -> std::shared_ptr<Texture> {
        if (!team || !container) return nullptr;
        return container->SearchByName(team->abbr.value_or(""));
    };
    const auto battingKit = kitOf(batting);
    const auto bowlingKit = kitOf(bowling);
    // A side without a kit keeps what its figures wear rather than turning them blank.
    if (!battingKit) Debug::LogWarning("No kit for the batting side; its players keep theirs");
    if (!bowlingKit) Debug::LogWarning("No kit for the bowling side; its players keep theirs");
    EngineScene& s = engine.scene;
    for (Renderer* r : {s.batsmanSkinRenderer.get(), s.runnerSkinRenderer.get()})
        SetAll(r, "_BaseMap", battingKit);
    for (Renderer* r : {s.bowlerSkinRenderer.get(), s.wicketKeeperSkinRenderer.get(),
                        s.fielder10SkinRenderer.get()})
        SetAll(r, "_BaseMap", bowlingKit);
    // The field setting and the scene may disagree on the number of fielders, so the smaller count
    // bounds the loop: 9 fielders and 11 renderers dress figures 0 to 8.
    const int used =
        std::min(engine.field.fielderCount, static_cast<int>(s.fieldersRenderer.size()));
    for (int i = 0; i < used; ++i)
        SetAll(s.fieldersRenderer[static_cast<size_t>(i)].get(), "_BaseMap", bowlingKit);
}

void TeamKits::UpdateBowlerHair() {
    EngineScene& s = engine.scene;
    Renderer* bowler = s.bowlerSkinRenderer.get();
    // Three materials guarantee that the hair slot, index 2, exists. The empty list is refused
    // here because the draw below would have nothing to pick.
    if (!bowler || bowler->materials.size() < 3 || s.bowlerHairsSkins.empty()) {
        Debug::LogWarning("Invalid jersey material index for bowler!");
        return;
    }
    // The result is used as an index unchecked, so Range must leave out its upper bound: with 4
    // hairs, k is 0 to 3.
    const int k = Random::Range(0, static_cast<int>(s.bowlerHairsSkins.size()));
    const auto& hair = s.bowlerHairsSkins[static_cast<size_t>(k)];
    SetTexture(bowler, kHairSlot, "_BaseMap", hair, "bowler");
    // The same draw serves both figures, so the bowler keeps his hair when this figure stands in
    // for him.
    SetTexture(s.fielder10SkinRenderer.get(), kHairSlot, "_BaseMap", hair, "bowler-end fielder");
}

// Needs CurrentBowlerIndex already set. A change of bowler moves the other players along the
// fielder figures too, so the whole side is dressed again.
void TeamKits::UpdateBowlingSideJersey() {
    const TeamRecord* bowling = GameState::Team(GameState::BowlingTeamIndex);
    auto* manager = engine.scene.jerseyTextureManager.get();
    if (!bowling || !manager) {
        Debug::LogWarning("Bowling side's jerseys: no side or no jersey textures");
        return;
    }
    const auto& jerseys = manager->bowlingTeamJerseys;
    const auto& players = bowling->players;
    // -1 means no player is marked as keeper. The first one marked wins; a second would be dressed
    // as an ordinary fielder.
    int keeperSlot = -1;
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].isKeeper) {
            keeperSlot = static_cast<int>(i);
            break;
        }
    const int bowlerSlot = GameState::CurrentBowlerIndex;
    if (keeperSlot != -1)
        Debug::Log("Keeperr" + players[static_cast<size_t>(keeperSlot)].name.value_or(""));
    if (bowlerSlot >= 0 && bowlerSlot < static_cast<int>(players.size()))
        Debug::Log("Bowler" + players[static_cast<size_t>(bowlerSlot)].name.value_or(""));

    EngineScene& s = engine.scene;
    if (keeperSlot != -1)
        SetTexture(s.wicketKeeperSkinRenderer.get(), kKeeperJerseySlot, "_OverlayMap",
                   JerseyAt(jerseys, keeperSlot, "keeper"), "keeper");
    // Looked up once for two figures, so a missing jersey is logged once.
    auto bowlerJersey = JerseyAt(jerseys, bowlerSlot, "bowler");
    SetTexture(s.bowlerSkinRenderer.get(), kBowlerJerseySlot, "_OverlayMap", bowlerJersey,
               "bowler");
    SetTexture(s.fielder10SkinRenderer.get(), kBowlerJerseySlot, "_OverlayMap", bowlerJersey,
               "bowler-end fielder");
    // `slot` walks the squad and `j` the fielder figures. With the keeper at 3 and the bowler at 8
    // in a squad of 11, figures 0 to 8 get players 0, 1, 2, 4, 5, 6, 7, 9 and 10.
    size_t j = 0;
    for (int slot = 0; slot < static_cast<int>(players.size()) && j < s.fieldersRenderer.size();
         ++slot) {
        if (slot == keeperSlot || slot == bowlerSlot) continue;
        SetTexture(s.fieldersRenderer[j].get(), kFielderJerseySlot, "_OverlayMap",
                   JerseyAt(jerseys, slot, "fielder"), "fielder");
        // Advances even when the jersey was missing, so the players after him still land on their
        // own figures.
        ++j;
    }
}

// Both figures are rewritten from the current indices, so a change of strike needs no bookkeeping
// here.
void TeamKits::ApplyTeamJerseys() {
    auto* manager = engine.scene.jerseyTextureManager.get();
    if (!manager) return;
    const auto& jerseys = manager->battingTeamJerseys;
    EngineScene& s = engine.scene;
    SetTexture(s.batsmanSkinRenderer.get(), kBatsmanJerseySlot, "_OverlayMap",
               JerseyAt(jerseys, GameState::StrikerIndex, "striker"), "batsman");
    SetTexture(s.runnerSkinRenderer.get(), kBatsmanJerseySlot, "_OverlayMap",
               JerseyAt(jerseys, GameState::NonStrikerIndex, "non-striker"), "non-striker");
}
