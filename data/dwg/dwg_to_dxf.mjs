// Turns DWG files into DXF files, for Zandrik's import:
//
//     node --liftoff-only --no-wasm-lazy-compilation dwg_to_dxf.mjs READER IN.dwg OUT.dxf
//     node --liftoff-only --no-wasm-lazy-compilation dwg_to_dxf.mjs READER
//
// READER is the DWG reader's module (wasm/libredwg-web.js of its package). The first form turns one file; the second
// stays running and turns each file that it is handed on standard input, as the names of the DWG and of the DXF, each
// ended by a NUL byte, and ends when its input ends. The DXF goes into its file through a device of the reader's file
// system, a piece at a time, so that it is never held whole. For each file the reader's code goes to standard output,
// on a line of its own: 0 when all was read, below 128 when some of the file could not be, higher when the file could
// not be read. Having given up on a file, the reader may have left its memory in any state, so the script ends there.
// The exit code is 0 when every DXF was written, 2 when the reader gave up, and 1 when this script could not run it.
//
// Of a file of a release before R13 the reader writes no vertices of its polylines, though it reads them: they are
// taken from its objects and written in after each polyline and polygon mesh.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';

const [reader, input, output] = process.argv.slice(2);
if (!reader || (input && !output)) {
    process.stderr.write('Usage: dwg_to_dxf.mjs READER [IN.dwg OUT.dxf]\n');
    process.exit(1);
}

// The reader's code of the first failure that it cannot read past.
const Critical = 128;
// The reader writes a line, or a part of one, at a time; the file gets them in pieces of this size.
const PieceBytes = 1 << 20;

// The reader's code lies beside its module, under the same name. V8 compiles it on threads of its own while the module
// is loaded, which the module would otherwise begin only once it had been loaded.
const compiled = WebAssembly.compile(fs.readFileSync(reader.replace(/\.js$/, '.wasm')));
const createReader = (await import(pathToFileURL(reader).href)).default;
const wasm = await createReader({
    print: () => {},
    printErr: (text) => process.stderr.write(`${text}\n`),
    instantiateWasm: (imports, receive) =>
        compiled.then(async (module) => receive(await WebAssembly.instantiate(module, imports), module)),
});
const FS = wasm.FS;

// The file that the device writes into: the DXF of the present conversion.
let fd = -1;
const piece = Buffer.allocUnsafe(PieceBytes);
let held = 0;
const writeHeld = () => {
    for (let written = 0; written < held; ) written += fs.writeSync(fd, piece, written, held - written);
    held = 0;
};
const device = FS.makedev(64, 0);
FS.registerDevice(device, {
    open() {},
    close() {},
    read() {
        throw new FS.ErrnoError(29);  // EIO: the DXF is only written
    },
    write(stream, buffer, offset, length) {
        if (held + length > PieceBytes) writeHeld();
        if (length >= PieceBytes) return fs.writeSync(fd, buffer, offset, length);
        piece.set(buffer.subarray(offset, offset + length), held);
        held += length;
        return length;
    },
});
FS.mkdev('/out.dxf', device);

// DWG files begin with their release: R13 is "AC1012", those before it sort below it, but for the oldest, "AC2.10".
const beforeR13 = (bytes) => {
    const release = bytes.subarray(0, 6).toString('latin1');
    return release.startsWith('AC2.') || release < 'AC1012';
};

// The reader's own conversion of a drawing into plain records, which the first file that needs them loads.
let records = null;
const loadRecords = async () =>
    (await import(pathToFileURL(reader.replace(/wasm[/\\]libredwg-web\.js$/, 'dist/libredwg-web.js')).href))
        .LibreDwg.createByWasmInstance(wasm);

// The reader's kinds of the objects that a walk of its records of a drawing before R13 looks for.
const Kind = { Block: 4, EndBlock: 5, EndOfSequence: 6, MeshVertex: 12, Polyline2d: 15, Polyline3d: 16, PolyfaceMesh: 29,
    PolygonMesh: 30 };

// The polylines of the drawing in /in.dwg, with their vertices, in the order of the file: those of model space under
// "", and those of each block under its name. Its records of the drawing give no polygon or polyface mesh, which are
// walked here in its objects, as each polyline is, so that each keeps its place among the polylines; a polyface mesh
// comes without vertices, and so stays as the DXF has it.
const polylinesOf = async () => {
    records ??= await loadRecords();
    const read = wasm.dwg_read_file('/in.dwg');
    try {
        if (read.error >= Critical) return null;
        const field = (entity, name) => records.dwg_dynapi_entity_data(entity, name);
        const found = new Map([['', []]]);
        let scope = '';
        for (let at = 0, count = wasm.dwg_get_num_objects(read.data); at < count; ++at) {
            const object = wasm.dwg_get_object(read.data, at);
            const kind = object ? wasm.dwg_object_get_fixedtype(object) : -1;
            if (kind === Kind.Block) {
                scope = field(wasm.dwg_object_to_entity_tio(object), 'name') ?? '';
                if (!found.has(scope)) found.set(scope, []);
            } else if (kind === Kind.EndBlock) {
                scope = '';
            } else if (kind === Kind.Polyline2d || kind === Kind.Polyline3d) {
                const vertices = (kind === Kind.Polyline2d ? wasm.dwg_entity_polyline_2d_get_vertices(object)
                                                           : wasm.dwg_entity_polyline_3d_get_vertices(object)).data ?? [];
                found.get(scope).push({
                    type: kind === Kind.Polyline2d ? 'POLYLINE2D' : 'POLYLINE3D',
                    vertices: vertices.map((vertex) => ({ ...vertex.point, startWidth: vertex.start_width,
                        endWidth: vertex.end_width, bulge: vertex.bulge, flag: vertex.flag })),
                });
            } else if (kind === Kind.PolygonMesh) {
                const vertices = [];
                for (let next = at + 1; next < count; ++next) {
                    const vertex = wasm.dwg_get_object(read.data, next);
                    if (!vertex || wasm.dwg_object_get_fixedtype(vertex) !== Kind.MeshVertex) break;
                    const entity = wasm.dwg_object_to_entity_tio(vertex);
                    vertices.push({ ...field(entity, 'point'), flag: field(entity, 'flag') });
                }
                found.get(scope).push({ type: 'MESH', vertices });
            } else if (kind === Kind.PolyfaceMesh) {
                found.get(scope).push({ type: 'PFACE', vertices: [] });
            }
        }
        return found;
    } finally {
        records.dwg_free(read.data);
    }
};

// Whether each layer of the drawing in /in.dwg is off, by name. The reader's DXF writes every layer of a file of R13
// or later as off, with its colour index negated, though its records of the same file have the layer on.
const layersOff = async () => {
    records ??= await loadRecords();
    const read = wasm.dwg_read_file('/in.dwg');
    try {
        if (read.error >= Critical) return null;
        const off = new Map();
        for (let at = 0, count = wasm.dwg_get_num_objects(read.data); at < count; ++at) {
            const object = wasm.dwg_get_object(read.data, at);
            if (!object || wasm.dwg_object_get_dxfname(object) !== 'LAYER') continue;
            const layer = wasm.dwg_object_to_object_tio(object);
            if (!layer) continue;
            off.set(records.dwg_dynapi_entity_data(layer, 'name'), records.dwg_dynapi_entity_data(layer, 'off') != 0);
        }
        return off;
    } finally {
        records.dwg_free(read.data);
    }
};

// Gives each layer of the DXF's layer table the sign of colour that says whether it is on. The colour keeps its width,
// so that it is written over in place; a colour written otherwise stays as it is.
const markLayersOff = (dxf, off) => {
    const file = fs.openSync(dxf, 'r+');
    try {
        const text = fs.readFileSync(file, 'latin1');
        const table = text.search(/\r?\n  0\r?\nTABLE\r?\n  2\r?\nLAYER\r?\n/);
        if (table < 0) return;
        const end = text.indexOf('ENDTAB', table);
        const layer = /\r?\n  0\r?\nLAYER\r?\n[^]*?(?=\r?\n  0\r?\n)/g;
        layer.lastIndex = table + 1;
        for (let found; (found = layer.exec(text)) && found.index < end; ) {
            const name = /\n  2\r?\n([^\r\n]*)/.exec(found[0]);
            const colour = /\n 62\r?\n( *-?\d+)/.exec(found[0]);
            if (!name || !colour || !off.has(name[1])) continue;
            const index = Math.abs(Number(colour[1]));
            const wanted = `${off.get(name[1]) ? -index : index}`.padStart(colour[1].length);
            if (wanted.length !== colour[1].length || wanted === colour[1]) continue;
            const at = found.index + colour.index + colour[0].length - colour[1].length;
            fs.writeSync(file, Buffer.from(wanted, 'latin1'), 0, wanted.length, at);
        }
    } finally {
        fs.closeSync(file);
    }
};

// The groups of a VERTEX of a polyline of the reader's type, each code and value a line, with only what differs from
// the defaults.
const vertexGroups = (vertex, layer, type) => {
    const groups = ['0', 'VERTEX', '8', layer, '10', `${vertex.x}`, '20', `${vertex.y}`];
    if (type !== 'POLYLINE2D') groups.push('30', `${vertex.z}`);
    for (const [code, value] of [['40', vertex.startWidth], ['41', vertex.endWidth], ['42', vertex.bulge]])
        if (value) groups.push(code, `${value}`);
    const flags = (vertex.flag ?? 0) | (type === 'POLYLINE3D' ? 32 : 0);
    if (flags) groups.push('70', `${flags}`);
    return groups;
};

// Writes the vertices in after each POLYLINE of the DXF that lacks them, where a section or a block holds as many
// polylines as the drawing's records give it; elsewhere the DXF stays as the reader wrote it.
const addPolylineVertices = (dxf, drawn) => {
    const text = fs.readFileSync(dxf, 'latin1');
    const end = text.includes('\r\n') ? '\r\n' : '\n';
    const lines = text.split(/\r?\n/);
    // Each group's code and value, with the place, section and block of each POLYLINE.
    const scopeAt = [];
    // A BLOCK is named by its first group 2, which the reader writes after its layer and colour.
    let section = '', block = '', entity = '', named = false;
    for (let at = 0; at + 1 < lines.length; at += 2) {
        const code = lines[at].trim(), value = lines[at + 1];
        if (code === '0') {
            entity = value.trim();
            named = false;
        }
        if (code === '2' && entity === 'SECTION') section = value.trim();
        if (code === '2' && entity === 'BLOCK' && !named) {
            block = value;
            named = true;
        }
        if (code === '0' && entity === 'POLYLINE' && (section === 'ENTITIES' || section === 'BLOCKS'))
            scopeAt.push({ at, scope: section === 'ENTITIES' ? '' : block });
    }
    const counts = new Map();
    for (const { scope } of scopeAt) counts.set(scope, (counts.get(scope) ?? 0) + 1);
    const taken = new Map();
    const inserts = new Map();  // the place of the group that follows a polyline, and what goes before it
    for (const { at, scope } of scopeAt) {
        const index = taken.get(scope) ?? 0;
        taken.set(scope, index + 1);
        const polylines = drawn.get(scope);
        if (!polylines || polylines.length !== counts.get(scope)) continue;
        const polyline = polylines[index];
        let next = at + 2, layer = '0';
        for (; next + 1 < lines.length && lines[next].trim() !== '0'; next += 2)
            if (lines[next].trim() === '8') layer = lines[next + 1];
        if (next + 1 >= lines.length || lines[next + 1].trim() === 'VERTEX' || !polyline.vertices?.length) continue;
        const groups = polyline.vertices.flatMap((vertex) => vertexGroups(vertex, layer, polyline.type));
        inserts.set(next, [...groups, '0', 'SEQEND', '8', layer]);
    }
    if (inserts.size === 0) return;
    const out = [];
    for (let at = 0; at < lines.length; ++at) {
        if (inserts.has(at)) out.push(...inserts.get(at));
        out.push(lines[at]);
    }
    fs.writeFileSync(dxf, out.join(end), 'latin1');
};

// The colour of each entity of a file before R13, by section ('ENTITIES' or 'BLOCKS'), in the order of the file, but
// for the blocks' bounds and for what the reader writes no entity of: vertices, ends of sequences and deleted entities.
// The reader writes every such entity with colour 0, by block; an entity of the file carries its colour only where
// its flags say so, and is by layer otherwise. Null where the file's sections cannot be walked.
const coloursBeforeR13 = (bytes) => {
    const Kind = { Block: 12, EndBlock: 13, EndOfSequence: 17, Vertex: 20, Deleted: 0x80 };
    const ColourGiven = 1, ByLayer = 256, HeaderBytes = 8;
    if (bytes.length < 0x24) return null;
    const walk = (start, end) => {
        const colours = [];
        if (start < 0 || end > bytes.length || start > end) return null;
        for (let at = start; at < end; ) {
            if (at + HeaderBytes > end) return null;
            const kind = bytes[at], flags = bytes[at + 1], length = bytes.readUInt16LE(at + 2);
            if (length < HeaderBytes || at + length > end) return null;
            const skipped = [Kind.Block, Kind.EndBlock, Kind.EndOfSequence, Kind.Vertex];
            if (!(kind & Kind.Deleted) && !skipped.includes(kind))
                colours.push(flags & ColourGiven ? bytes[at + HeaderBytes] : ByLayer);
            at += length;
        }
        return colours;
    };
    const blocks = bytes.readUInt32LE(0x1c);
    const entities = walk(bytes.readUInt32LE(0x14), bytes.readUInt32LE(0x18));
    const inBlocks = walk(blocks, blocks + (bytes.readUInt32LE(0x20) & 0xffffff));
    return entities && inBlocks ? new Map([['ENTITIES', entities], ['BLOCKS', inBlocks]]) : null;
};

// Writes over the colour of each entity of the DXF's ENTITIES and BLOCKS sections the one that the file gives it,
// where a section holds as many entities as the file; a colour keeps its width, so that it is written over in place.
const writeColours = (dxf, colours) => {
    const text = fs.readFileSync(dxf, 'latin1');
    const lines = text.split(/\r?\n/);
    const ends = [];  // the offset of each line in the text
    for (let at = 0, line = 0; line < lines.length; ++line) {
        ends.push(at);
        at = text.indexOf('\n', at) + 1;
        if (at === 0) break;
    }
    const found = new Map([['ENTITIES', []], ['BLOCKS', []]]);
    const notOwn = ['BLOCK', 'ENDBLK', 'SEQEND', 'VERTEX'];
    let section = '', entity = null;
    for (let at = 0; at + 1 < lines.length; at += 2) {
        const code = lines[at].trim(), value = lines[at + 1];
        if (code === '0') {
            entity = null;
            if (value.trim() === 'ENDSEC') section = '';
            if (found.has(section) && !notOwn.includes(value.trim())) found.get(section).push(entity = { colour: -1 });
        } else if (code === '2' && lines[at - 1]?.trim() === 'SECTION') {
            section = value.trim();
        } else if (code === '62' && entity && entity.colour < 0) {
            entity.colour = at + 1;
        }
    }
    const file = fs.openSync(dxf, 'r+');
    try {
        for (const [name, entities] of found) {
            const given = colours.get(name);
            if (given.length !== entities.length) continue;
            entities.forEach((entity, index) => {
                if (entity.colour < 0) return;
                const written = lines[entity.colour];
                const wanted = `${given[index]}`.padStart(written.length);
                if (wanted.length !== written.length || wanted === written) return;
                fs.writeSync(file, Buffer.from(wanted, 'latin1'), 0, wanted.length, ends[entity.colour]);
            });
        }
    } finally {
        fs.closeSync(file);
    }
};

// Names may be given as bytes, which node takes as they are.
const convert = async (dwg, dxf) => {
    const bytes = fs.readFileSync(dwg);
    FS.writeFile('/in.dwg', bytes);
    try {
        fd = fs.openSync(dxf, 'w');
        let code;
        try {
            code = wasm.dwg_write_dxf('/in.dwg', '/out.dxf');
            writeHeld();
        } finally {
            held = 0;
            fs.closeSync(fd);
        }
        if (code < Critical && !beforeR13(bytes)) {
            try {
                const off = await layersOff();
                if (off) markLayersOff(dxf, off);
            } catch (error) {
                process.stderr.write(`The layers' visibility could not be written in: ${error}\n`);
            }
        }
        if (code < Critical && beforeR13(bytes)) {
            const colours = coloursBeforeR13(bytes);
            if (colours) writeColours(dxf, colours);
            // The DXF as the reader wrote it is kept when its records cannot be had.
            try {
                const drawn = await polylinesOf();
                if (drawn) addPolylineVertices(dxf, drawn);
            } catch (error) {
                process.stderr.write(`The polylines' vertices could not be written in: ${error}\n`);
            }
        }
        return code;
    } finally {
        FS.unlink('/in.dwg');
    }
};

if (input) {
    const code = await convert(input, output);
    process.stdout.write(`${code}\n`);
    process.exitCode = code >= Critical ? 2 : 0;
} else {
    // Each request is answered before the next is turned, in the order in which they came.
    let pending = Buffer.alloc(0);
    let turning = Promise.resolve();
    process.stdin.on('data', (chunk) => {
        pending = Buffer.concat([pending, chunk]);
        for (;;) {
            const first = pending.indexOf(0);
            const second = first < 0 ? -1 : pending.indexOf(0, first + 1);
            if (second < 0) return;
            const dwg = pending.subarray(0, first);
            const dxf = pending.subarray(first + 1, second);
            pending = pending.subarray(second + 1);
            turning = turning.then(async () => {
                const code = await convert(dwg, dxf);
                fs.writeSync(1, `${code}\n`);
                if (code >= Critical) process.exit(2);
            });
        }
    });
    process.stdin.on('end', () => turning.then(() => process.exit(0)));
}
