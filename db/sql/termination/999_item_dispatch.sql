-- The rules of the sequence's items may name procedures of this folder: the walk's procedure is written
-- again once they all exist (see calc/159_dispatch.sql).

EXECUTE PROCEDURE sp_escreverdespacho;
