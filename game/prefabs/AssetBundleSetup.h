#pragma once
// Connects the bundles to the code that uses them. Call Install once at
// start-up, before AssetBundleList::Init:
// - registers the template factories under their PrefabId names (the
//   template bundle names the ones it delivers),
// - lets Singleton instantiate named templates through ResourceManager,
// - makes the master tables read their assets from the game-data bundle.
namespace LocalApplication {

class AssetBundleSetup {
public:
    static void Install();
    // Only the factories (tests that do not want the other hooks).
    static void RegisterTemplates();
};

}  // namespace LocalApplication
