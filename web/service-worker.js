// Keeps the game's bundle, so that after the first visit it starts with no network. Each build writes its own
// version into the first line below; a new version fetches the bundle anew and drops the old one.
const version = 'wattmoor-dev';
const bundle = ['./', 'index.html', 'page.js', 'page.txt', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'icon-maskable-192.png', 'icon-maskable-512.png', 'logo.svg', 'warning.svg', 'Inter-ExtraBold.font',
  'Inter-Black.font', 'wattmoor.js', 'wattmoor.wasm', 'wattmoor.data'];

self.addEventListener('install', (event) => {
  // A file this build does not have is left out; one that could not be fetched fails the install, so that the
  // version before, whole, goes on serving rather than a mix of the two.
  const keep = (cache, file) => fetch(new Request(file, {cache: 'reload'})).then((response) => {
    if (response.ok) return cache.put(file, response);
    if (response.status !== 404) throw new Error(`${file}: ${response.status}`);
  });
  event.waitUntil(caches.open(version)
    .then((cache) => Promise.all(bundle.map((file) => keep(cache, file))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('wattmoor-') && name !== version)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

/** The page's own headers stay: the game's threads need the page to be cross-origin isolated. */
function isolated(response) {
  if (!response || response.status === 0 || response.type === 'opaque') return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page with ?test or any other query is the same page.
  const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname) : request;
  event.respondWith(caches.open(version).then((cache) =>
    cache.match(key, {ignoreSearch: true}).then((kept) => kept ? isolated(kept) : fetch(request).then((fresh) => {
      if (fresh.ok && bundle.some((file) => url.pathname.endsWith('/' + file.replace('./', '')))) {
        cache.put(key, fresh.clone());
      }
      return fresh;
    }))));
});
