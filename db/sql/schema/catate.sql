-- The medical certificate of a work-accident communication, one per communication (empcod, funcod,
-- catcod); ateseq from GEN_CATATE_ID. atecdl an item of list 'NLE' of catopc, atecid a cid code;
-- atetoc the professional's council: 0 CRM, 1 CRO, 2 RMS. Deletion is physical.
CREATE TABLE catate (
  empcod    INTEGER NOT NULL,
  funcod    INTEGER NOT NULL,
  catcod    INTEGER NOT NULL,
  tipoco    SMALLINT DEFAULT 0 NOT NULL,
  ateseq    INTEGER NOT NULL,
  atecnes   VARCHAR(7),
  atedia    DATE,
  atehora   VARCHAR(5),
  ateint    SMALLINT DEFAULT 0 NOT NULL,
  atedur    INTEGER DEFAULT 0 NOT NULL,
  ateafa    SMALLINT DEFAULT 0 NOT NULL,
  atecdl    VARCHAR(15),
  atedsc    VARCHAR(300),
  atediag   VARCHAR(100),
  atecid    VARCHAR(5),
  ateobs    VARCHAR(100),
  atetoc    SMALLINT DEFAULT 0 NOT NULL,
  atecrm    VARCHAR(14),
  atemed    VARCHAR(60),
  ateufcrm  VARCHAR(2),
  CONSTRAINT pk_catate PRIMARY KEY (empcod, funcod, catcod)
);
