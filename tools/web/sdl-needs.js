// SDL's sound in the browser calls two of emscripten's own functions, which are left out unless something needs them.
mergeInto(LibraryManager.library, {
    wattmoor_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
    wattmoor_sdl_needs: function() {},
});
