#pragma once
// Connects frame-animation alpha and sprite tracks to the UI: alpha goes to the object's
// canvas group if it has one, else to its graphic; a sprite key sets the image's sprite,
// loading it by resource path when the key carries only the path.
namespace qw {

class Resources;

void InstallUiAnimationBindings(Resources* resources);

}  // namespace qw
