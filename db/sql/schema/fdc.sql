-- School attendance (May and November) and vaccination booklet (November) delivered by the children and
-- stepchildren of the workers, one row per dependant and year; a date stays null while its flag is 0.
CREATE TABLE fdc (
  fdcemp        INTEGER NOT NULL,
  fdccod        INTEGER NOT NULL,
  fdcano        INTEGER NOT NULL,
  fdcnum        INTEGER NOT NULL,
  maioent       SMALLINT DEFAULT 0 NOT NULL,
  maiodata      DATE,
  novembroent   SMALLINT DEFAULT 0 NOT NULL,
  novembrodata  DATE,
  cadernetaent  SMALLINT DEFAULT 0 NOT NULL,
  cadernetadata DATE,
  CONSTRAINT pk_fdc PRIMARY KEY (fdcemp, fdccod, fdcano, fdcnum)
);
