-- The pay items billed to a service taker of an establishment (the items of its invoice), with the item's
-- name as it was when the item was added. Rows are inserted and deleted, never changed.
CREATE TABLE fto (
  ftoemp  INTEGER NOT NULL,
  ftotom  INTEGER NOT NULL,
  ftopro  INTEGER NOT NULL,
  ftonom  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_fto PRIMARY KEY (ftoemp, ftotom, ftopro)
);
