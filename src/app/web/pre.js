// The page's side of the game, run before it starts.
//
// The settings store lives in the browser's own storage (IndexedDB through emscripten's file
// system): mounted at /playtown-data and filled before the game starts, copied back after each
// write of the store. The store replaces its file whole (written beside it, then renamed), and one
// copy to the browser's storage is one transaction, which the browser carries out whole or not at
// all: a reload in the middle of a copy leaves what the last finished copy wrote.
//
// Sound: browsers start no sound before a gesture; the first touch, click or key lets it start.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/playtown-data');
  FS.mount(IDBFS, {}, '/playtown-data');
  addRunDependency('playtown-data');
  FS.syncfs(true, function (err) {
    if (err) {
      console.warn('playtown: the stored settings could not be read: ' + err);
    }
    removeRunDependency('playtown-data');
  });
});

(function () {
  var state = Module.playtown || (Module.playtown = {});
  state.savesStarted = 0;
  state.savesDone = 0;
  var busy = false;
  var again = false;
  // Copies are never run two at a time: a write during a copy is copied right after it.
  Module.playtownPersist = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    state.savesStarted++;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        console.warn('playtown: the settings could not be stored: ' + err);
      }
      state.savesDone++;
      if (again) {
        again = false;
        Module.playtownPersist();
      }
    });
  };

  function resumeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
      sdl.audioContext.resume();
    }
  }
  // Touch end, not touch start: a browser counts only the end of a touch as a gesture.
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });
})();
