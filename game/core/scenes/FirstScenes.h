#pragma once
// The scenes of start-up, registered by name with the engine: "Logo" (the
// first scene, which the app builds before anything else), "Title" and
// "Loading". The garden registers "Garden" itself.
namespace LocalApplication {

class FirstScenes {
public:
    static void Register();
};

}  // namespace LocalApplication
