// SDL's sound back-end calls these JavaScript helpers of emscripten, which
// are left out of the build unless something declares that it needs them.
mergeInto(LibraryManager.library, {
  bc_keep_sound_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  bc_keep_sound_helpers: function () {},
});
