// Keeps the page, its manifest and icons for use offline; everything else goes to the network.
"use strict";
const CACHE = "@CACHE@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg", "icon-180.png",
               "icon-192.png", "icon-512.png"];

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then(hit => hit || fetch(event.request)));
});
