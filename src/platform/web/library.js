// What the game's page needs of emscripten's own JavaScript.
mergeInto(LibraryManager.library, {
    // SDL's sound in the browser calls these two, which are left out unless something needs them.
    wattmoor_page_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
    wattmoor_page_needs: function() {},
});
