// The viewer page's script. The converter writes it inline into every
// <track>.html, after two non-executed script elements: the track's facts as
// JSON and, deflated (a zlib stream) and as base64, its scene as a .glb made
// for looking at (compressed and quantised: EXT_meshopt_compression,
// KHR_mesh_quantization, which three.js's meshoptimizer decoder reads).
// Opened from the disk, a page may load neither module scripts nor files, so
// everything it shows comes from those two.
import {
  AnimationClip,
  AnimationMixer,
  Box3,
  BufferAttribute,
  BufferGeometry,
  Color,
  Mesh,
  PerspectiveCamera,
  Raycaster,
  Scene,
  Sphere,
  Timer,
  Vector2,
  Vector3,
  WebGLRenderer,
} from 'three';
import { GLTFLoader } from 'three/examples/jsm/loaders/GLTFLoader.js';
import { OrbitControls } from 'three/examples/jsm/controls/OrbitControls.js';
import { MeshoptDecoder } from 'three/examples/jsm/libs/meshopt_decoder.module.js';

const kFactsId = 'morvane-track-facts';
const kGlbId = 'morvane-track-glb';
const kBackground = 0x1d2330;
// A press that moves less than this many pixels before it ends is a click,
// not a drag of the orbit controls.
const kClickSlop = 4;

const kStyle = `
html, body { margin: 0; height: 100%; overflow: hidden; background: #1d2330;
  font: 13px/1.4 system-ui, sans-serif; color: #e8ecf2; }
#morvane-view { position: fixed; inset: 0; touch-action: none; }
.morvane-panel { position: fixed; background: rgba(20, 24, 32, 0.82); padding: 8px 10px;
  border-radius: 6px; max-width: 40vw; }
#morvane-facts { top: 8px; left: 8px; }
#morvane-facts h1 { font-size: 15px; margin: 0 0 2px; }
#morvane-controls { top: 8px; right: 8px; display: flex; gap: 6px; max-width: none; }
#morvane-controls button { font: inherit; color: inherit; background: #39455c; border: 0;
  border-radius: 4px; padding: 4px 10px; cursor: pointer; white-space: nowrap; }
#morvane-controls button[aria-pressed="true"] { background: #5b7bb5; }
#morvane-pick { bottom: 8px; left: 8px; white-space: pre-wrap; font-family: ui-monospace, monospace;
  max-height: 40vh; overflow: auto; }
#morvane-pick:empty { display: none; }
`;

// The bytes of the base64 text in the element `id` (white space ignored):
// decoded by the browser where it can (Uint8Array.fromBase64, which skips
// white space), many times faster than a character at a time.
function EmbeddedBytes(id) {
  const base64 = document.getElementById(id).textContent;
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
  const text = atob(base64.replace(/\s+/g, ''));
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The track's .glb (an ArrayBuffer): the element's bytes, a zlib stream,
// inflated by the browser, handed to it whole (a third of the time of a
// blob's stream, which hands them over in pieces). A fault in the stream
// fails the inflated bytes.
function EmbeddedGlb(id) {
  const inflating = new DecompressionStream('deflate');
  const writer = inflating.writable.getWriter();
  writer.write(EmbeddedBytes(id)).catch(() => {});
  writer.close().catch(() => {});
  return new Response(inflating.readable).arrayBuffer();
}

function Element(tag, attributes = {}, text = '') {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text) element.textContent = text;
  return element;
}

function AddStyle() {
  const style = Element('style');
  style.textContent = kStyle;
  document.head.append(style);
}

// How many blocks were read each way, as a line of the facts panel, or ''
// for a page that does not say.
function ReadingLine(facts) {
  const parts = [];
  const blocks = (count) => `${count} block${count === 1 ? '' : 's'}`;
  if (facts.storedLevelBlocks > 0) {
    parts.push(`${blocks(facts.storedLevelBlocks)} with levels of detail as stored`);
  }
  if (facts.threeCountBlocks > 0) {
    parts.push(`${blocks(facts.threeCountBlocks)} read by three counts`);
  }
  return parts.join(', ');
}

// The corner with the track's name, game and counts.
function FactsPanel(facts) {
  const panel = Element('div', { id: 'morvane-facts', class: 'morvane-panel' });
  panel.append(Element('h1', {}, facts.name));
  panel.append(Element('div', {}, facts.game));
  panel.append(Element('div', {},
    `${facts.superblocks} superblocks, ${facts.polygons} polygons, ${facts.textures} textures`));
  const reading = ReadingLine(facts);
  if (reading) panel.append(Element('div', {}, reading));
  return panel;
}

function Button(label, onPress, pressed) {
  const button = Element('button', { type: 'button' }, label);
  if (pressed !== undefined) button.setAttribute('aria-pressed', String(pressed));
  button.addEventListener('click', () => onPress(button));
  return button;
}

function Toggle(button) {
  const on = button.getAttribute('aria-pressed') !== 'true';
  button.setAttribute('aria-pressed', String(on));
  return on;
}

// "#camera=px,py,pz,tx,ty,tz": the camera's position and the point it looks
// at, or null when the fragment does not say.
function CameraFromFragment(hash) {
  const match = /(?:^#|&)camera=([^&]*)/.exec(hash);
  if (!match) return null;
  const numbers = decodeURIComponent(match[1]).split(',').map(Number);
  if (numbers.length !== 6 || !numbers.every(Number.isFinite)) return null;
  return { position: new Vector3(...numbers.slice(0, 3)), target: new Vector3(...numbers.slice(3)) };
}

// A placed object's extras as they read best: its frames' values (JSON
// text in the .glb, which keeps every extras value flat) as the object
// they are.
function ObjectExtras(userData) {
  const extras = { ...userData };
  if (typeof extras.frames === 'string') {
    try {
      extras.frames = JSON.parse(extras.frames);
    } catch {
      // Shown as the text it is.
    }
  }
  return extras;
}

// The levels of detail that a track's viewer can switch on, in the order of
// their buttons, with their labels.
const kLevels = [['medium', 'Medium detail'], ['low', 'Low detail']];

// The top nodes of the file's other scenes than its default one: the
// track's lower levels of detail, which viewers show only on request.
function OtherScenesNodes(gltf) {
  return gltf.scenes.filter((scene) => scene !== gltf.scene)
    .flatMap((scene) => [...scene.children]);
}

// Whether `object` and every node above it are shown.
function Shown(object) {
  for (let node = object; node; node = node.parent) if (!node.visible) return false;
  return true;
}

// The superblock, material, texture and texture record's colour of a picked
// surface, and the node name and extras of the placed object it belongs to.
function DescribePick(hit) {
  const lines = [];
  let superblock;
  let object;
  for (let node = hit.object; node; node = node.parent) {
    if (superblock === undefined && node.userData.superblock !== undefined) {
      superblock = node.userData.superblock;
    }
    if (!object && node.userData.kind !== undefined) object = node;
  }
  if (superblock !== undefined) lines.push(`superblock ${superblock}`);
  const { material: materials } = hit.object;
  const material = Array.isArray(materials) ? materials[hit.face.materialIndex] : materials;
  if (material) {
    lines.push(`material ${material.name}`);
    if (material.userData.textureNumber !== undefined) {
      lines.push(`texture ${material.userData.textureNumber}`);
    }
    if (material.userData.recordColour !== undefined) {
      lines.push(`record colour ${material.userData.recordColour}`);
    }
  }
  if (object) {
    lines.push(`object ${object.name}`);
    lines.push(`extras ${JSON.stringify(ObjectExtras(object.userData))}`);
  }
  return lines.join('\n');
}

// A mixer per animated node, rooted at the node, playing its tracks: a
// mixer rooted at the track would search the whole scene for each track's
// node, thousands of nodes for each of hundreds of tracks.
function NodeMixers(track, clips) {
  const nodes = new Map();
  track.traverse((node) => { if (node.name) nodes.set(node.name, node); });
  const mixers = [];
  for (const clip of clips) {
    const tracksOf = new Map();
    for (const keyed of clip.tracks) {
      const name = keyed.name.slice(0, keyed.name.lastIndexOf('.'));
      if (!tracksOf.has(name)) tracksOf.set(name, []);
      tracksOf.get(name).push(keyed);
    }
    for (const [name, tracks] of tracksOf) {
      const node = nodes.get(name);
      if (!node) continue;
      const mixer = new AnimationMixer(node);
      mixer.clipAction(new AnimationClip(clip.name, clip.duration, tracks)).play();
      mixers.push(mixer);
    }
  }
  return mixers;
}

class Viewer {
  constructor(root, facts) {
    this.facts = facts;
    this.scene = new Scene();
    this.scene.background = new Color(kBackground);
    this.camera = new PerspectiveCamera(50, 1, 0.1, 1000);
    // The canvas at the window's size from the start: its drawing buffer is
    // made once, not made small and then made again at that size.
    const canvas = Element('canvas', { width: window.innerWidth, height: window.innerHeight });
    this.renderer = new WebGLRenderer({ canvas, antialias: true, preserveDrawingBuffer: true });
    this.renderer.setPixelRatio(window.devicePixelRatio);
    this.renderer.domElement.id = 'morvane-view';
    this.controls = new OrbitControls(this.camera, this.renderer.domElement);
    this.timer = new Timer();
    this.mixers = [];
    this.playing = true;
    this.track = null;
    this.prepared = new Set();
    this.controlsPanel = this.ControlsPanel();
    this.pick = Element('div', { id: 'morvane-pick', class: 'morvane-panel' });
    root.append(this.renderer.domElement, FactsPanel(facts), this.controlsPanel, this.pick);
    this.ListenForClicks();
    window.addEventListener('resize', () => this.Resize());
    window.addEventListener('hashchange', () => this.PlaceCamera());
    this.Resize();
  }

  ControlsPanel() {
    const panel = Element('div', { id: 'morvane-controls', class: 'morvane-panel' });
    panel.append(
      Button('Fit', () => this.Fit()),
      Button('Animate', (button) => { this.playing = Toggle(button); }, true),
      Button('Wireframe', (button) => this.SetWireframe(Toggle(button)), false));
    return panel;
  }

  // The levels of detail of the file's other scenes join the track hidden,
  // each with a button that shows it.
  AddLevelSwitches(gltf) {
    const hidden = OtherScenesNodes(gltf);
    for (const object of hidden) {
      object.visible = false;
      this.track.add(object);
    }
    for (const [level, label] of kLevels) {
      const objects = hidden.filter((object) => object.userData.levelOfDetail === level);
      if (objects.length === 0) continue;
      this.controlsPanel.append(Button(label, (button) => {
        const on = Toggle(button);
        for (const object of objects) object.visible = on;
      }, false));
    }
  }

  // The shader programs of the mesh's materials that no mesh before it
  // had, compiled now: the browser's GPU process compiles them while the
  // rest of the track loads, instead of at the first frame.
  Prepare(mesh) {
    if (mesh.material.every((material) => this.prepared.has(material))) return;
    for (const material of mesh.material) this.prepared.add(material);
    this.renderer.compile(mesh, this.camera, this.scene);
    this.renderer.getContext().flush();
  }

  Show(gltf) {
    this.track = gltf.scene;
    this.AddLevelSwitches(gltf);
    this.scene.add(this.track);
    if (gltf.animations.length > 0) {
      this.mixers = NodeMixers(this.track, gltf.animations);
    }
    this.PlaceCamera();
    this.renderer.setAnimationLoop(() => this.Frame());
  }

  // The fragment's camera, else the whole track framed.
  PlaceCamera() {
    const view = CameraFromFragment(window.location.hash);
    if (!view) {
      this.Fit();
      return;
    }
    this.FitClipping();
    this.camera.position.copy(view.position);
    this.controls.target.copy(view.target);
    this.controls.update();
  }

  Bounds() {
    const sphere = new Box3().setFromObject(this.track).getBoundingSphere(new Sphere());
    if (sphere.isEmpty() || sphere.radius === 0) sphere.radius = 1;
    return sphere;
  }

  // Near and far planes that hold the whole track, of bounding sphere
  // `radius`, from anywhere near it.
  FitClipping(radius = this.Bounds().radius) {
    this.camera.near = radius / 1000;
    this.camera.far = radius * 20;
    this.camera.updateProjectionMatrix();
  }

  // The whole track in view, seen from above at an angle. A track is flat
  // rather than round: its bounding sphere, seen from that angle, fills the
  // picture when the camera is as far as the sphere's radius would fill
  // the field of view's height.
  Fit() {
    const { center, radius } = this.Bounds();
    const distance = radius / Math.tan((this.camera.fov * Math.PI) / 360);
    this.FitClipping(radius);
    this.controls.target.copy(center);
    this.camera.position.copy(center).add(new Vector3(0, 0.8, 0.6).multiplyScalar(distance));
    this.controls.update();
  }

  SetWireframe(on) {
    this.track.traverse((node) => {
      const materials = Array.isArray(node.material) ? node.material : [node.material];
      for (const material of materials) if (material) material.wireframe = on;
    });
  }

  ListenForClicks() {
    const canvas = this.renderer.domElement;
    let down = null;
    canvas.addEventListener('pointerdown', (event) => { down = new Vector2(event.clientX, event.clientY); });
    canvas.addEventListener('pointerup', (event) => {
      if (!down || down.distanceTo(new Vector2(event.clientX, event.clientY)) > kClickSlop) return;
      this.Pick(event);
    });
  }

  Pick(event) {
    if (!this.track) return;
    const box = this.renderer.domElement.getBoundingClientRect();
    const pointer = new Vector2(((event.clientX - box.left) / box.width) * 2 - 1,
      -((event.clientY - box.top) / box.height) * 2 + 1);
    const raycaster = new Raycaster();
    raycaster.setFromCamera(pointer, this.camera);
    const hit = raycaster.intersectObject(this.track, true).find((h) => Shown(h.object));
    this.pick.textContent = hit ? DescribePick(hit) : '';
  }

  Resize() {
    this.camera.aspect = window.innerWidth / Math.max(window.innerHeight, 1);
    this.camera.updateProjectionMatrix();
    this.renderer.setSize(window.innerWidth, window.innerHeight);
  }

  Frame() {
    this.timer.update();
    const delta = this.timer.getDelta();
    if (this.playing) for (const mixer of this.mixers) mixer.update(delta);
    this.controls.update();
    this.renderer.render(this.scene, this.camera);
    // The first frame drawn tells the page's readers (and its tests) that
    // the track is on screen, and each frame how many triangles it drew.
    document.body.dataset.state = 'shown';
    document.body.dataset.triangles = String(this.renderer.info.render.triangles);
  }
}

// The glTF attributes that a mesh of the page's copy has, with their names
// in three.js.
const kCopyAttributes = { POSITION: 'position', TEXCOORD_0: 'uv' };
const kTriangles = 4;
const kIndexArrays = { 5123: Uint16Array, 5125: Uint32Array };
const kSharedVertexMeshes = 'morvane_shared_vertex_meshes';

// The indices of the mesh `definition`'s primitives as one run, where they
// lie one after another in one buffer view, as the page's copy has them:
// { view, offset, count, Type }, else null.
function IndexRun(json, definition) {
  const lists = definition.primitives.map((p) => json.accessors[p.indices]);
  const [first] = lists;
  const Type = kIndexArrays[first.componentType];
  const offset = first.byteOffset || 0;
  if (!Type || first.bufferView === undefined || offset % Type.BYTES_PER_ELEMENT !== 0) return null;
  let end = offset;
  for (const list of lists) {
    if (list.bufferView !== first.bufferView || list.componentType !== first.componentType ||
        list.sparse !== undefined || (list.byteOffset || 0) !== end) return null;
    end += list.count * Type.BYTES_PER_ELEMENT;
  }
  return { view: first.bufferView, offset, count: (end - offset) / Type.BYTES_PER_ELEMENT, Type };
}

// Whether every primitive of the mesh `definition` is indexed triangles
// with a material over the same attributes, which are the copy's: the
// meshes of the page's copy, one primitive per material over the mesh's
// shared vertices.
function SharesVertices(definition) {
  const [first] = definition.primitives;
  const names = Object.keys(first.attributes);
  const same = (p) => (p.mode === undefined || p.mode === kTriangles) && p.indices !== undefined &&
    p.material !== undefined && p.targets === undefined && p.extensions === undefined &&
    Object.keys(p.attributes).length === names.length &&
    names.every((name) => p.attributes[name] === first.attributes[name]);
  return definition.primitives.length > 1 && definition.weights === undefined &&
    'POSITION' in first.attributes && names.every((name) => name in kCopyAttributes) &&
    definition.primitives.every(same);
}

// A plugin of three.js's glTF loader that makes a mesh whose primitives
// share their vertices, and whose indices lie one after another, one
// three.js mesh with a group per primitive, each drawn with its
// primitive's material, instead of a mesh per primitive under a group: the
// same triangles and materials in far fewer objects for the loader to make
// and the renderer to walk (a track has thousands of primitives). Other
// meshes load as the loader makes them.
class SharedVertexMeshes {
  // `made` is called with each mesh as it is made.
  constructor(parser, made) {
    this.parser = parser;
    this.made = made;
    this.name = kSharedVertexMeshes;
  }

  loadMesh(meshIndex) {
    const { parser } = this;
    const { json } = parser;
    const definition = json.meshes[meshIndex];
    if (!SharesVertices(definition)) return null;
    const run = IndexRun(json, definition);
    if (!run) return null;
    const { primitives } = definition;
    const attributes = Object.entries(primitives[0].attributes);
    return Promise.all([
      Promise.all(attributes.map(([, index]) => parser.getDependency('accessor', index))),
      parser.getDependency('bufferView', run.view),
      Promise.all(primitives.map((p) => parser.getDependency('material', p.material))),
    ]).then(([values, view, materials]) => {
      const geometry = new BufferGeometry();
      attributes.forEach(([name], k) => geometry.setAttribute(kCopyAttributes[name], values[k]));
      geometry.setIndex(new BufferAttribute(new run.Type(view, run.offset, run.count), 1));
      let start = 0;
      primitives.forEach((p, k) => {
        const { count } = json.accessors[p.indices];
        geometry.addGroup(start, count, k);
        start += count;
      });
      const { min, max, normalized } = json.accessors[primitives[0].attributes.POSITION];
      if (min && max && !normalized) {
        geometry.boundingBox = new Box3(new Vector3(...min), new Vector3(...max));
        geometry.boundingSphere = geometry.boundingBox.getBoundingSphere(new Sphere());
      }
      // Each material as the loader finishes it for these attributes.
      const finished = materials.map((material) => {
        const holder = { geometry, material };
        parser.assignFinalMaterial(holder);
        return holder.material;
      });
      const mesh = new Mesh(geometry, finished);
      mesh.name = parser.createUniqueName(definition.name || `mesh_${meshIndex}`);
      if (definition.extras) Object.assign(mesh.userData, definition.extras);
      parser.associations.set(mesh, { meshes: meshIndex });
      this.made(mesh);
      return mesh;
    });
  }
}

// A plugin of three.js's glTF loader that leaves out, before the file
// loads, the loader's plugins of the glTF extensions that the file does not
// use (it lists every extension it uses) and keeps the page's own (`kept`,
// their names): the loader asks each of its plugins at every step (a node,
// a mesh, an accessor), and its nineteen took two fifths of the realistic
// track's load.
class UsedExtensionsOnly {
  constructor(parser, kept) {
    this.parser = parser;
    this.name = 'morvane_used_extensions_only';
    this.kept = new Set([this.name, ...kept, ...(parser.json.extensionsUsed || [])]);
  }

  beforeRoot() {
    const { plugins } = this.parser;
    for (const name of Object.keys(plugins)) if (!this.kept.has(name)) delete plugins[name];
    return null;
  }
}

function Fail(error) {
  document.body.dataset.state = 'failed';
  document.body.append(Element('pre', { class: 'morvane-panel' }, `Cannot show the track: ${error}`));
  console.error(error);
}

// The scene of the .glb `bytes` (an ArrayBuffer), as three.js loads it;
// `made` is called with each mesh of several materials as it is made.
function LoadGlb(bytes, made = () => {}) {
  return new Promise((done, failed) => {
    new GLTFLoader().setMeshoptDecoder(MeshoptDecoder)
      .register((parser) => new SharedVertexMeshes(parser, made))
      .register((parser) => new UsedExtensionsOnly(parser, [kSharedVertexMeshes]))
      .parse(bytes, '', done, failed);
  });
}

function Start() {
  AddStyle();
  try {
    const facts = JSON.parse(document.getElementById(kFactsId).textContent);
    const glb = EmbeddedGlb(kGlbId);
    const viewer = new Viewer(document.body, facts);
    // What the page shows and how it loads a .glb, for the page's tests and
    // a curious reader's console.
    window.morvaneViewer = { viewer, LoadGlb };
    glb.then((bytes) => LoadGlb(bytes, (mesh) => viewer.Prepare(mesh)))
      .then((gltf) => viewer.Show(gltf)).catch(Fail);
  } catch (error) {
    Fail(error);
  }
}

Start();
