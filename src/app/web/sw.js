// The page's service worker: it keeps one build of the game (the files the build step lists
// below) in a cache of that build's name, and answers the page's requests from there, so that
// after one visit the game starts with the network off, and quickly on a slow one.
//
// A new build is a new worker (its list differs): the browser finds it when a page starts, and it
// fetches the new files beside the old ones and waits while any page of the game is open, so no
// game in play changes under a child's fingers. It takes over at the next start, once every page
// of the old build is closed (an installed game: when it is started again), and the old build's
// cache goes then.

'use strict';

const BUILD = /*PLAYTOWN_BUILD*/null;
const CACHE = `playtown-${BUILD.id}`;
const PAGE = 'playtown.html';

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(BUILD.files)));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(
        names.filter((n) => n.startsWith('playtown-') && n !== CACHE).map((n) => caches.delete(n)))));
});

/// The name in the build's list that URL asks for (the page for the folder itself), or null.
function listed(url) {
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
        return null;
    }
    const name = url.pathname.slice(scope.pathname.length) || PAGE;
    return BUILD.files.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') {
        return;
    }
    const name = listed(new URL(event.request.url));
    if (!name) {
        return;
    }
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(name).then((kept) => kept || fetch(event.request))));
});
