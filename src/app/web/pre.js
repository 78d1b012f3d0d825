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
// last finished one wrote. A stored value that is no whole number is that entry's damage only: it
// is set aside under a key of its own and every other entry is kept; stored text that is no JSON
// is kept aside whole. A storage that does not answer lets the game start without it.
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

performance.mark('playtown: script runs');
(function () {
  var dataDir = '/playtown-data';
  var storeFile = dataDir + '/settings.json';
  var dbName = 'playtown';
  var objects = 'files';
  var key = 'settings.json';
  // Stored entries whose value is no whole number, set aside beside the store (key: value).
  var asideKey = key + '.not-whole-numbers';
  // How long the page waits for the browser's storage before the game starts without it.
  var openWaitMs = 4000;
  var state = Module.playtown || (Module.playtown = {});
  state.savesStarted = 0;
  state.savesDone = 0;
  var base = {}; // the stored values as this tab last saw them

  function isWholeNumber(v) {
    return typeof v === 'number' && Number.isInteger(v) && v >= -2147483648 && v <= 2147483647;
  }
  // The stored TEXT as the game can hold it: `values` (whole numbers of 32 bits), `bad` (the
  // other entries: each is that entry's damage, not the whole store's) and `broken` (the text is
  // no JSON object at all).
  function parse(text) {
    var out = { values: {}, bad: {}, broken: false };
    if (!text) {
      return out;
    }
    var doc;
    try {
      doc = JSON.parse(text);
    } catch (e) {
      doc = null;
    }
    if (!doc || typeof doc !== 'object' || Array.isArray(doc)) {
      out.broken = true;
      return out;
    }
    Object.keys(doc).forEach(function (k) {
      if (isWholeNumber(doc[k])) {
        out.values[k] = doc[k];
      } else {
        out.bad[k] = doc[k];
      }
    });
    return out;
  }
  function textOf(values) {
    return JSON.stringify(values, null, 2) + '\n';
  }

  // Why the browser will not keep the settings, and what was found damaged in them: the grown-ups'
  // corner says both ('' while there is nothing to say).
  var keeping = '';
  var damage = '';
  function tellCorner() {
    var why = [keeping, damage].filter(Boolean).join(';\n');
    Module.playtownStoreProblem = why;
    if (Module.calledRun && Module._playtown_store_problem) {
      Module.ccall('playtown_store_problem', null, ['string'], [why]);
    }
  }
  function storeProblem(why) {
    keeping = why;
    tellCorner();
  }
  function noteDamage(words) {
    console.warn('playtown: ' + words);
    damage = damage ? damage + ';\n' + words : words;
    tellCorner();
  }

  // In the transaction of STORE (read-write), the stored TEXT made into what the game can hold:
  // text that is no JSON object is kept under the first free `settings.json.damaged-N` (as the
  // desktop keeps its file) and the store starts empty; entries that are no whole numbers go
  // under their own key; every other entry is kept. DONE gets the values.
  function cleanStored(store, text, done) {
    var got = parse(text);
    if (got.broken) {
      var keys = store.getAllKeys();
      keys.onsuccess = function () {
        var n = 1;
        while (keys.result.indexOf(key + '.damaged-' + n) >= 0) {
          n++;
        }
        store.put(text, key + '.damaged-' + n);
        store.put(textOf({}), key);
        noteDamage('the stored settings were damaged (not JSON) and are kept aside as "' + key + '.damaged-' + n +
                   '"; the game started without them');
        done({});
      };
      return;
    }
    var badKeys = Object.keys(got.bad);
    if (!badKeys.length) {
      done(got.values);
      return;
    }
    var aside = store.get(asideKey);
    aside.onsuccess = function () {
      var kept = aside.result && typeof aside.result === 'object' ? aside.result : {};
      badKeys.forEach(function (k) { kept[k] = got.bad[k]; });
      store.put(kept, asideKey);
      store.put(textOf(got.values), key);
      noteDamage('stored values that are no whole numbers (' + badKeys.map(function (k) {
        return JSON.stringify(k) + ': ' + JSON.stringify(got.bad[k]);
      }).join(', ') + ') are kept aside as "' + asideKey + '"; every other setting is kept');
      done(got.values);
    };
  }

  // Opens the page's database; DONE(db, null) or DONE(null, why). A browser in a bad state may
  // never answer (an upgrade blocked by another tab, a broken profile): see `openWaitMs`.
  function openDb(done) {
    if (!window.indexedDB) {
      done(null, 'no IndexedDB');
      return;
    }
    var request;
    try {
      request = indexedDB.open(dbName, 1);
    } catch (e) {
      done(null, e);
      return;
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(objects); };
    request.onsuccess = function () { done(request.result, null); };
    request.onerror = function () { done(null, request.error); };
  }

  var db = null;
  var started = false; // the game was let start (before the storage answered, or with it)
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    addRunDependency('playtown-data');
    function start() {
      if (!started) {
        started = true;
        performance.mark('playtown: storage read');
        removeRunDependency('playtown-data');
      }
    }
    // The storage did not answer in time: the game starts with its store in memory, and the
    // stored settings join it if the storage answers later.
    var waited = setTimeout(function () {
      if (!started) {
        console.warn('playtown: the browser\'s storage did not answer in ' + openWaitMs / 1000 + ' s; starting without it');
        storeProblem('the browser\'s storage does not answer, so settings are kept only while this page is open');
        start();
      }
    }, openWaitMs);
    openDb(function (opened, err) {
      if (!opened) {
        clearTimeout(waited);
        console.warn('playtown: the stored settings could not be read: ' + err);
        storeProblem('this browser gives the page no storage (' + err + ')');
        start();
        return;
      }
      var late = started;
      var tx = opened.transaction(objects, 'readwrite');
      var store = tx.objectStore(objects);
      var get = store.get(key);
      var values = {};
      get.onsuccess = function () {
        cleanStored(store, typeof get.result === 'string' ? get.result : '', function (v) { values = v; });
      };
      tx.oncomplete = function () {
        clearTimeout(waited);
        db = opened;
        base = values;
        if (!late) {
          FS.writeFile(storeFile, textOf(values));
          start();
          return;
        }
        // Joined late: what the game changed meanwhile goes over the stored values, and the
        // game's next write reads them from its file.
        storeProblem('');
        Module.playtownPersist();
      };
      tx.onabort = function () {
        clearTimeout(waited);
        console.warn('playtown: the stored settings could not be read: ' + (tx.error || 'aborted'));
        storeProblem('the browser refused to read them (' + (tx.error || 'aborted') + ')');
        start();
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
      // Another tab (or an older build) may have stored what the game cannot hold: it is set
      // aside, never copied into the game's file.
      cleanStored(store, typeof get.result === 'string' ? get.result : '', function (merged) {
        var mine = parse(FS.analyzePath(storeFile).exists ? FS.readFile(storeFile, { encoding: 'utf8' }) : '').values;
        Object.keys(mine).forEach(function (k) {
          if (mine[k] !== base[k]) {
            merged[k] = mine[k];
          }
        });
        var text = textOf(merged);
        store.put(text, key);
        // In the same turn as the read: the game writes its file only from its own frames.
        FS.writeFile(storeFile, text);
        base = merged;
      });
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

  // The files the page fetches after the first ones (the loader in the page fetches them): from
  // the game's start on, each is written where the game reads it as it comes, a few milliseconds'
  // worth at a time between the game's frames (a second visit has them all at once, and the first
  // frame does not wait for them), and the game hears once they are all in. Begun by the game:
  // true while some are still to come.
  Module.playtownRestBegin = function () {
    var rest = Module.playtownRest;
    if (!rest) {
      return 0;
    }
    var written = 0;
    var scheduled = false;
    function writeSome() {
      scheduled = false;
      var until = performance.now() + 8;
      for (; written < rest.entries.length && performance.now() < until; ++written) {
        var entry = rest.entries[written];
        var path = entry.path;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
        FS.writeFile(path, entry.bytes);
        entry.bytes = null;
      }
      if (written < rest.entries.length) {
        schedule();
      } else if (rest.done && !rest.told) {
        rest.told = true;
        Module.ccall('playtown_files_arrived', null, [], []);
      }
    }
    function schedule() {
      if (!scheduled) {
        scheduled = true;
        setTimeout(writeSome, 0);
      }
    }
    rest.arrived = schedule;
    schedule();
    return 1;
  };

  history.pushState({ playtown: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ playtown: true }, '');
    if (Module.calledRun) {
      Module.ccall('playtown_back', null, [], []);
    }
  });
})();
