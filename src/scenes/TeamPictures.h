// The scene parts that turn teams into pictures: the kit of every loaded team (made from its
// colour), the flag pictures under assets/Flags, the jersey-back maker with its camera and
// labels, and the bowler's hair textures.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/PlayerBuilder.h"

class FlagManager;
class JerseyTextureManager;
class KitContainer;
class Texture;
class Transform;

class TeamPictures {
public:
    // The kit a side in this colour wears: shirt and trousers of the colour, trim and helmet
    // that stand out from it.
    static PlayerKit KitFor(Color teamColour);
    // One kit texture per team of GameState::teams, named after its abbreviation in upper case.
    static KitContainer* AddKits(Transform* parent);
    // Every picture under assets/Flags, named after the file.
    static FlagManager* AddFlags(Transform* parent);
    // The jersey maker; its holder (camera, render target and labels) stays inactive.
    static JerseyTextureManager* AddJerseys(Transform* parent);
    // A few hair colours for the bowler, each a whole texture of one colour, so whatever cell
    // the hair part samples shows it.
    static std::vector<std::shared_ptr<Texture>> BowlerHairs();
};
