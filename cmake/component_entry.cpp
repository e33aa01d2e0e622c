// A component library's sources come in whole from its static library; this
// file only gives the module target a source of its own.
