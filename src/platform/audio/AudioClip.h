// A sound as the game holds it: a name, where its file is and how long it lasts. The model
// never decodes audio; a backend that plays it reads `file`. Loaded by resource path:
// Resources::Load<AudioClip>("Sounds/Four") finds assets/Sounds/Four.wav or .ogg.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class AudioClip {
public:
    std::string name;            // the file's stem ("Four")
    std::string path;            // the resource path it was loaded by ("Sounds/Four"); "" if made
    std::filesystem::path file;  // the file on disk; empty for a made clip
    // Seconds, from the file's header (WAV) or last page (Ogg Vorbis). A backend that decodes
    // the clip may correct it when the header gave none (0).
    float length = 0.0f;
    int frequency = 0;
    int channels = 0;

    // Null when no .wav/.ogg exists at the path; a file whose header cannot be read loads with
    // length 0 and a warning.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& path);
    // A clip with no file (tests, generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, float length);
};
