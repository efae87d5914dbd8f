// Decodes a file of AMF3 values, one after another, with a reader that is not ours, and prints each as a line of JSON.
// A date prints as {"date": milliseconds}, undefined as {"undefined": true}.
const amf = require("amfjs");

const bytes = require("fs").readFileSync(process.argv[2]);
let offset = 0;
const source = {
    read(length) {
        if (offset + length > bytes.length)
            return null;
        offset += length;
        return bytes.subarray(offset - length, offset);
    },
};
// A date has already become text by the time that it gets here, so it is taken from its holder.
function plain(key, value)
{
    if (key.startsWith("__"))
        return undefined; // the reader's own bookkeeping
    if (this[key] instanceof Date)
        return {date: this[key].getTime()};
    return value === undefined ? {undefined: true} : value;
}
while (offset < bytes.length)
    console.log(JSON.stringify(new amf.AMFDecoder(source).decode(amf.AMF3), plain));
