// The jersey backs of both sides: at each innings start one texture per squad player, the
// player's short name and number in his side's colour, which the engine lays over the figures'
// shirts. The textures belong to this component and are replaced at the next innings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Camera;
class GameObject;
class RenderTexture;
class Text;
class Texture2D;
struct TeamRecord;

class JerseyTextureManager : public Component {
public:
    // The camera that sees the jersey template and draws it into `jerseyRT`, whose size is the
    // jersey textures' size.
    Ref<Camera> jerseyCamera;
    std::shared_ptr<RenderTexture> jerseyRT;
    Ref<Text> nameText;
    Ref<Text> numberText;
    // Carries the template, the labels and the camera; active only while rendering.
    Ref<GameObject> Holder;

    // One per squad slot, in squad order.
    std::vector<std::shared_ptr<Texture2D>> bowlingTeamJerseys;
    std::vector<std::shared_ptr<Texture2D>> battingTeamJerseys;

    // Size of the jerseys when the scene gave no render target.
    static constexpr int defaultWidth = 128;
    static constexpr int defaultHeight = 80;

    void GenerateJerseyTextures();
    void SwapJerseyArrays();

private:
    // The jersey camera's picture of the template, read back (clear without a camera).
    std::shared_ptr<Texture2D> RenderTemplate();
    std::vector<std::shared_ptr<Texture2D>> RenderSide(const TeamRecord& team, Color colour,
                                                       const Texture2D& backing);
    // A copy of the template with the labels' texts lettered on.
    std::shared_ptr<Texture2D> RenderOne(const std::string& name, const std::string& number,
                                         Color colour, const Texture2D& backing);
};
