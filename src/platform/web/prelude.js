// Run before the game starts: its WebGL canvas keeps its pixels between frames, so that a frame is drawn only where
// it changed, straight onto the canvas, as a desktop window with a preserved buffer is.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    EGL.contextAttributes.preserveDrawingBuffer = true;
});
