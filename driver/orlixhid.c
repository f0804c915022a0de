/* ORLIXHID: the virtual HID device driver. */
const char orlixhidName[] = "ORLIXHID";
