-- The rural producers and acquirers ever recorded, by inscription, for the look-up of the registers: the
-- last kind and name saved (kept by the database from aprdp and cprdp).
CREATE TABLE aprpr (
  numcgc  VARCHAR(15) NOT NULL,
  tipcgc  SMALLINT DEFAULT 0 NOT NULL,
  nomepr  VARCHAR(60),
  CONSTRAINT pk_aprpr PRIMARY KEY (numcgc)
);
