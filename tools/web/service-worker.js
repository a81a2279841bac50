// Keeps every file of the game in the browser's cache at the first visit, so that later starts
// need no network. The build puts the version (a digest of the files) and the file list in;
// a new version fills a new cache and drops the old ones once it takes over.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "blackjack-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("blackjack-") && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The game's files come from the cache; anything else (or a file the cache lacks) from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
