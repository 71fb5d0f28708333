// The loadable module is the whole plug-in library linked in full; its two
// exports (PluginMain and the resource lookup) are defined where they belong,
// in host/ and resources/. This unit only gives the module target a source.
