// The page's side of the game, run before it starts.
//
// The settings store: the game keeps its file at /playtown-data/settings.json in memory; the page
// fills it from the browser's IndexedDB before the game starts and stores it back after each
// write of the game's store. Several tabs of the page share one stored copy, so a write never
// replaces it whole: in one read-write transaction (the browser runs no two of them on one
// object store at once, whichever tab asks), the page reads the stored values afresh, lays over
// them the values this tab changed since it last saw the stored ones, writes the result and puts
// it in the game's file too, so the game's next write starts from every tab's entries. One
// transaction is carried out whole or not at all: a reload in the middle of a store keeps what the
// last finished one wrote.
//
// Hidden means silent: when the page is hidden or left, its sound is suspended and the game
// pauses; shown again, both go on (the game hears a return to the foreground only after it was
// really hidden, never at its start). Browsers start no sound before a gesture: the first touch,
// click or key lets it start. On a phone that first touch also takes the page full screen and
// turns it to landscape where the browser allows.
//
// Back: the browser's back button (and a phone's back gesture) closes what is open in the game, as
// Escape does, instead of leaving the page: the page keeps one entry of its own on the history,
// which each back takes and puts again.

(function () {
  var dataDir = '/playtown-data';
  var storeFile = dataDir + '/settings.json';
  var dbName = 'playtown';
  var objects = 'files';
  var key = 'settings.json';
  var state = Module.playtown || (Module.playtown = {});
  state.savesStarted = 0;
  state.savesDone = 0;
  var base = {}; // the stored values as this tab last saw them

  function parse(text) {
    if (!text) {
      return {};
    }
    try {
      var values = JSON.parse(text);
      return values && typeof values === 'object' && !Array.isArray(values) ? values : {};
    } catch (e) {
      return {};
    }
  }

  function openDb(done) {
    if (!window.indexedDB) {
      done(null, 'no IndexedDB');
      return;
    }
    var request = indexedDB.open(dbName, 1);
    request.onupgradeneeded = function () { request.result.createObjectStore(objects); };
    request.onsuccess = function () { done(request.result, null); };
    request.onerror = function () { done(null, request.error); };
  }

  var db = null;
  // Why the browser will not keep the settings ('' while it does): the grown-ups' corner says it.
  function storeProblem(why) {
    Module.playtownStoreProblem = why;
    if (Module.calledRun && Module._playtown_store_problem) {
      Module.ccall('playtown_store_problem', null, ['string'], [why]);
    }
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    addRunDependency('playtown-data');
    openDb(function (opened, err) {
      db = opened;
      if (!db) {
        console.warn('playtown: the stored settings could not be read: ' + err);
        storeProblem('this browser gives the page no storage (' + err + ')');
        removeRunDependency('playtown-data');
        return;
      }
      var get = db.transaction(objects, 'readonly').objectStore(objects).get(key);
      get.onsuccess = function () {
        if (typeof get.result === 'string') {
          FS.writeFile(storeFile, get.result);
          base = parse(get.result);
        }
        removeRunDependency('playtown-data');
      };
      get.onerror = function () {
        console.warn('playtown: the stored settings could not be read: ' + get.error);
        removeRunDependency('playtown-data');
      };
    });
  });

  var busy = false;
  var again = false;
  // Stores are never run two at a time in one tab: a write during one is stored right after it.
  Module.playtownPersist = function () {
    if (!db) {
      return;
    }
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    state.savesStarted++;
    var finished = function (err) {
      busy = false;
      if (err) {
        console.warn('playtown: the settings could not be stored: ' + err);
      }
      storeProblem(err ? 'the browser refused to store them (' + err + ')' : '');
      state.savesDone++;
      if (again) {
        again = false;
        Module.playtownPersist();
      }
    };
    var tx = db.transaction(objects, 'readwrite');
    var store = tx.objectStore(objects);
    var get = store.get(key);
    get.onsuccess = function () {
      var merged = parse(get.result);
      var mine = parse(FS.analyzePath(storeFile).exists ? FS.readFile(storeFile, { encoding: 'utf8' }) : '');
      Object.keys(mine).forEach(function (k) {
        if (mine[k] !== base[k]) {
          merged[k] = mine[k];
        }
      });
      var text = JSON.stringify(merged, null, 2) + '\n';
      store.put(text, key);
      // In the same turn as the read: the game writes its file only from its own frames.
      FS.writeFile(storeFile, text);
      base = merged;
    };
    tx.oncomplete = function () { finished(null); };
    tx.onabort = function () { finished(tx.error || 'aborted'); };
  };

  // Persistent storage, so that the browser keeps the opened places when space runs short.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) { state.persisted = granted; },
                                     function () { state.persisted = false; });
  }

  function audio() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  var everShown = document.visibilityState === 'visible';
  var hidden = false;
  state.hidden = false;
  function setHidden(now) {
    if (now === hidden) {
      return;
    }
    hidden = now;
    state.hidden = now;
    var ctx = audio();
    if (ctx) {
      if (now && ctx.state === 'running') {
        ctx.suspend();
      } else if (!now && ctx.state === 'suspended' && soundAllowed) {
        ctx.resume();
      }
    }
    if (Module.calledRun && Module._playtown_set_hidden) {
      Module._playtown_set_hidden(now ? 1 : 0);
    }
  }
  Module.playtownHidden = function () { return hidden; };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') {
      everShown = true;
      setHidden(false);
    } else if (everShown) {
      setHidden(true);
    }
  });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('pageshow', function () {
    if (document.visibilityState === 'visible') {
      everShown = true;
      setHidden(false);
    }
  });

  var soundAllowed = false;
  var triedFullScreen = false;
  var phone = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  function firstGesture() {
    soundAllowed = true;
    var ctx = audio();
    if (ctx && ctx.state === 'suspended' && !hidden) {
      ctx.resume();
    }
    // A phone's page goes full screen on its first touch (browsers refuse it without one), and
    // only there may it turn the screen to landscape.
    if (phone && !triedFullScreen) {
      triedFullScreen = true;
      var root = document.documentElement;
      var installed = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
      if (!installed && !document.fullscreenElement && root.requestFullscreen) {
        root.requestFullscreen({ navigationUI: 'hide' }).then(lockLandscape, function () {});
      } else {
        lockLandscape();
      }
    }
  }
  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch(function () {});
    }
  }
  // Touch end, not touch start: a browser counts only the end of a touch as a gesture.
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, firstGesture, true);
  });

  // The service worker keeps this build's files for the next start, with the network or without.
  // A newer build it finds waits till no page of the game is open: never in play.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      state.serviceWorker = 'registered';
      return navigator.serviceWorker.ready.then(function () { state.serviceWorker = 'ready'; });
    }, function (e) {
      state.serviceWorker = 'failed: ' + e;
    });
  }

  history.pushState({ playtown: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ playtown: true }, '');
    if (Module.calledRun) {
      Module.ccall('playtown_back', null, [], []);
    }
  });
})();
